// The time and Q(V) diagrams, written into the page and recreated on request.
#include "assessmenttestutils.h"
#include "warningguard.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace AssessmentAndImages;

// Checks the SVG time and Q(V) diagrams in two forms: as cells of the converted page and as text
// sent by signals when they are requested again, possibly with other quantities. Fragment tests
// read one page converted at the start; tests of axis steps, curve thinning and special values
// convert reports of their own and compare polyline points. Expected points rest on a drawing area
// of 500 by 400 units. A handler has to convert a report before diagrams are requested, because
// the request draws on the values kept from it.
class TestSvgDiagrams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs a _data slot first and then calls the slot of the same name once for each row
    // it added.
    void timeDiagramFragments_data();
    void timeDiagramFragments();
    void qvDiagramFragments_data();
    void qvDiagramFragments();
    void channelWithoutPdRateHasNoPdCurve();
    void timeAxisSteps_data();
    void timeAxisSteps();
    void timeCurveDecimation_data();
    void timeCurveDecimation();
    void timeCurveGroupKeepsExtremesInTimeOrder();
    void qvCurveReduction_data();
    void qvCurveReduction();
    void zeroTimeAxisAndZeroRange();
    void nonFiniteValuesAreSkipped();
    void recreate_data();
    void recreate();
    void recreateEmitsTimeDiagramFirst();
    void recreatedDiagramsMatchThePage();

private:
    // Page of the diagrams fixture. It is text only, so tests that request diagrams convert the
    // fixture again with a handler of their own.
    QString m_page;
};

namespace {

const QString blueCurve = QStringLiteral("fill=\"none\" stroke=\"blue\"");
const QString greenCurve = QStringLiteral("fill=\"none\" stroke=\"green\"");
// The Q(V) curve has its attributes in single quotes, unlike the time curves, so this text can't
// select a curve written in the style of a time diagram.
const QString qvCurve = QStringLiteral("fill='none' stroke='blue'");

// Each point four times, as a time-curve group of one sample gives it.
QString fourTimes(const QStringList &points)
{
    // A group is written as four points: its first sample, its two extremes and its last sample.
    // With one sample all four coincide, so "0,0" becomes "0,0 0,0 0,0 0,0 ". The trailing space
    // is part of the text on the page.
    QString text;
    for (const QString &p : points)
        text += (p + QLatin1Char(' ')).repeated(4);
    return text;
}

// NaN or infinity as a number anywhere (not inside words such as "dominant"), or the
// formatter's texts for them.
bool hasNonFiniteText(const QString &svg)
{
    // The lookarounds reject a match beside a letter: the "nan" in "dominant" stands between i and
    // t, while the one in "0,nan " and the "inf" in "-inf" have no letter next to them. Ignoring
    // case applies to the letter ranges too.
    static const QRegularExpression number(QStringLiteral("(?<![a-z])(nan|inf)(?![a-z])"),
                                           QRegularExpression::CaseInsensitiveOption);
    return svg.contains(number) || svg.contains(QLatin1String("N/A"))
        || svg.contains(QLatin1String("&#x221E;"));
}

// Both results of one request. An empty qvSvg means that the Q(V) diagram was left out, so whether
// the signals came at all has to be read from timeSvg.
struct Recreated
{
    QString timeSvg;
    QString qvSvg;
};

Recreated recreateDiagrams(ReportConverter::Handler &handler, int deviceId, const QString &vq,
                           const QString &pq)
{
    // The spies must exist before the call. Their counts are read right after it, without an event
    // loop, so the signals have to be sent during the call. Argument 0 is the SVG text and
    // argument 1 the device id.
    QSignalSpy timeSpy(&handler, &ReportConverter::Handler::timeDiagramUpdated);
    QSignalSpy qvSpy(&handler, &ReportConverter::Handler::qvDiagramUpdated);
    handler.onRecreateSVGDiagrams(deviceId, vq, pq);
    Recreated result;
    if (timeSpy.count() == 1 && qvSpy.count() == 1 && timeSpy.at(0).at(1).toInt() == deviceId
        && qvSpy.at(0).at(1).toInt() == deviceId) {
        result.timeSvg = timeSpy.at(0).at(0).toString();
        result.qvSvg = qvSpy.at(0).at(0).toString();
    } else {
        // An empty qvSvg is a valid result, so missing or repeated signals are reported through
        // timeSvg instead. This text is no SVG, so callers that check how timeSvg begins or look
        // for it in the page fail.
        result.timeSvg = QStringLiteral("signals missing");
    }
    return result;
}

} // namespace

void TestSvgDiagrams::initTestCase()
{
    WarningGuard::install();
    // The expected labels use a decimal point, as in 1.5 h, so the default locale is fixed before
    // a report is converted.
    QLocale::setDefault(QLocale(QLocale::English));
    ReportConverter::Handler handler;
    m_page = pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    QVERIFY(m_page.contains(QLatin1String("<table id=\"assessment\"")));
}

void TestSvgDiagrams::timeDiagramFragments_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("fragment");

    // The group's transform turns y upwards, which is why labels carry scale(1 -1) and a negative
    // y: without them the text would be upside down. The marker id contains the device id, so the
    // arrowheads of several channels on one page have different ids.
    QTest::newRow("opening, axes and first grid line")
        << 1
        << QStringLiteral(
               "<td deviceId=\"1\">\n                          <svg "
               "xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -20 645 455\" "
               "preserveAspectRatio=\"xMidYMid meet\" class=\"dia timeDia\" "
               "deviceId=\"1\"><defs><marker id=\"arrowForDev1Svg\" viewBox=\"0 0 10 10\" "
               "refX=\"5\" refY=\"5\" markerWidth=\"0.5ex\" markerHeight=\"0.5ex\" "
               "orient=\"auto-start-reverse\" markerUnits=\"strokeWidth\"><path d=\"M 0 0 "
               "L 10 5 L 0 10 z\"/></marker></defs><g transform=\"translate(0 400) "
               "scale(1 -1)\" ><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"410\" "
               "stroke=\"blue\" stroke-width=\"0.3ex\" "
               "marker-end=\"url(#arrowForDev1Svg)\"/><line x1=\"500\" y1=\"0\" "
               "x2=\"500\" y2=\"410\" stroke=\"green\" stroke-width=\"0.3ex\" "
               "marker-end=\"url(#arrowForDev1Svg)\"/><line x1=\"0\" y1=\"0\" x2=\"510\" "
               "y2=\"0\" stroke=\"black\" stroke-width=\"0.3ex\" "
               "marker-end=\"url(#arrowForDev1Svg)\"/><line x1=\"-5\" x2=\"505\" "
               "y1=\"0\" y2=\"0\" stroke=\"black\" stroke-width=\"0.1ex\"/><line "
               "x1=\"495\" x2=\"505\" y1=\"50\"");
    // Value ticks are 50 units apart, eight to an axis. The first ones, 2 kV and 30 pC, are
    // therefore an eighth of the axis ends, 16 kV and 240 pC.
    QTest::newRow("first ticks: voltage, PD, grid")
        << 1
        << QStringLiteral("<line x1=\"495\" x2=\"505\" y1=\"50\" y2=\"50\" stroke=\"green\" "
                          "stroke-width=\"0.1ex\" /><text class=\"diaLabel voltageLabel\" "
                          "fill=\"green\" text-anchor=\"start\" dominant-baseline=\"central\" "
                          "transform=\"scale(1 -1)\" y=\"-50\" x=\"510\" >2&#xA0;kV</text><line "
                          "x1=\"-5\" x2=\"5\" y1=\"50\" y2=\"50\" stroke=\"blue\" "
                          "stroke-width=\"0.1ex\"/><text class=\"diaLabel chargeLabel\" "
                          "fill=\"blue\" text-anchor=\"end\" transform=\"scale(1 -1)\" y=\"-50\" "
                          "x=\"-5\" >30&#xA0;pC</text><line x1=\"5\" x2=\"495\" y1=\"50\" "
                          "y2=\"50\" stroke=\"black\" stroke-width=\"0.1ex\"/>");
    QTest::newRow("voltage axis reaches the channel's own maximum")
        << 1 << QStringLiteral("y=\"-400\" x=\"510\" >16&#xA0;kV</text>");
    // For channel 1 alone the axis would end at 160 pC, as it does in its Q(V) diagram. The time
    // diagrams share one PD scale and the Q(V) diagrams don't, so a change to the scaling must
    // keep the two cases apart.
    QTest::newRow("PD axis of channel 1 reaches the maximum of all channels")
        << 1 << QStringLiteral("y=\"-400\" x=\"-5\" >240&#xA0;pC</text>");
    QTest::newRow("PD axis of channel 2 is the same")
        << 2 << QStringLiteral("y=\"-400\" x=\"-5\" >240&#xA0;pC</text>");
    // Beside a voltage axis the grid lines stop at 495, where its ticks begin; without that axis
    // they run on to 505.
    QTest::newRow("channel 2 without voltage: grid runs to the right edge")
        << 2
        << QStringLiteral("<line x1=\"5\" x2=\"505\" y1=\"400\" y2=\"400\" stroke=\"black\" "
                          "stroke-width=\"0.1ex\"/>");
    QTest::newRow("captions")
        << 1
        << QStringLiteral("<text class=\"diaLabel rightAxisLabel\" fill=\"green\" "
                          "text-anchor=\"middle\" transform=\"rotate(-90) scale(1 -1)\" y=\"-650\" "
                          "x=\"-200\" dominant-baseline=\"mathematical\"><tspan>V</tspan><tspan "
                          "style=\"font-size: 80%;\" dy=\"1ex\">RMS</tspan></text><text "
                          "class=\"diaLabel leftAxisLabel\" fill=\"blue\" text-anchor=\"middle\" "
                          "transform=\"rotate(90) scale(1 -1)\" y=\"-150\" x=\"200\" "
                          "dominant-baseline=\"mathematical\"><tspan>Q</tspan><tspan "
                          "style=\"font-size: 80%;\" dy=\"1ex\" dx=\"0.3ex\">IEC/WTD</tspan></text>"
                          "<line x1=\"0\" x2=\"0\" y1=\"-5\" y2=\"405\" stroke=\"black\" "
                          "stroke-width=\"0.1ex\" /><text class=\"diaLabel timeLabel\" "
                          "fill=\"black\" text-anchor=\"middle\" transform=\"scale(1 -1)\" "
                          "y=\"1.5em\" x=\"0\">0&#xA0;s</text>");
    QTest::newRow("last time tick")
        << 1
        << QStringLiteral("<line x1=\"500\" x2=\"500\" y1=\"-5\" y2=\"405\" stroke=\"black\" "
                          "stroke-width=\"0.1ex\" /><text class=\"diaLabel timeLabel\" "
                          "fill=\"black\" text-anchor=\"middle\" transform=\"scale(1 -1)\" "
                          "y=\"1.5em\" x=\"500\">12&#xA0;s</text><polyline");
    // One second is 500 / 12 = 41.6667 units and 10 pC are 400 * 10 / 240 = 16.6667 units, so the
    // samples at 0 to 3 s are 0, 10, 20 and 30 pC. The value missing at 4 s ends the polyline, and
    // no line is drawn across the gap.
    QTest::newRow("PD curve before the gap")
        << 1
        << QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"blue\" "
                          "stroke-width=\"0.1ex\"/>")
               .arg(fourTimes({QStringLiteral("0,0"), QStringLiteral("41.6667,16.6667"),
                               QStringLiteral("83.3333,33.3333"), QStringLiteral("125,50")}));
    // The curve starts again at 5 s with 50 pC, which is 208.333,83.3333. The PD pieces are
    // complete before the voltage curve begins at 1 kV: 400 * 1 / 16 = 25.
    QTest::newRow("PD curve after the gap, then the voltage curve")
        << 1
        << QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"blue\" "
                          "stroke-width=\"0.1ex\"/><polyline points=\"0,25 ")
               .arg(fourTimes({QStringLiteral("208.333,83.3333"), QStringLiteral("250,100"),
                               QStringLiteral("291.667,116.667"), QStringLiteral("333.333,133.333"),
                               QStringLiteral("375,150")}));
    // The last sample, 375,250, is 10 kV at 9 s on axes of 16 kV and 12 s. The closing tags in the
    // fragment show that nothing is drawn after it.
    QTest::newRow("voltage curve after the gap closes the diagram")
        << 1
        << QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"green\" "
                          "stroke-width=\"0.1ex\"/></g></svg></td>\n")
               .arg(fourTimes({QStringLiteral("208.333,150"), QStringLiteral("250,175"),
                               QStringLiteral("291.667,200"), QStringLiteral("333.333,225"),
                               QStringLiteral("375,250")}));
}

void TestSvgDiagrams::timeDiagramFragments()
{
    QFETCH(int, deviceId);
    QFETCH(QString, fragment);
    const QString svg = diagramOf(m_page, QStringLiteral("timeDia"), deviceId);
    QVERIFY(!svg.isEmpty());
    // The fragment may reach out of the diagram into the surrounding cell.
    const int at = m_page.indexOf(svg);
    // Takes 60 characters on either side of the diagram, enough for the cell tag and indentation
    // before it and the closing tag after it. Searching this window and not the page ties the
    // fragment to the channel of the row.
    const QString context = m_page.mid(at - 60, svg.size() + 120);
    QVERIFY2(context.contains(fragment), qPrintable(fragment));
}

void TestSvgDiagrams::qvDiagramFragments_data()
{
    QTest::addColumn<QString>("fragment");

    // The marker id ends in QV, so it differs from the one in the time diagram of the same
    // channel, which is on the same page.
    QTest::newRow("opening") << QStringLiteral(
        "<td deviceId=\"1\"><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 "
        "-20 645 455\" preserveAspectRatio=\"xMidYMid meet\" class=\"dia qvDia\" "
        "deviceId=\"1\"><defs><marker id=\"arrowForDev1SvgQV\" viewBox=\"0 0 10 "
        "10\" refX=\"5\" refY=\"5\" markerWidth=\"0.5ex\" markerHeight=\"0.5ex\" "
        "orient=\"auto-start-reverse\" markerUnits=\"strokeWidth\"><path d=\"M 0 0 "
        "L 10 5 L 0 10 z\"/></marker></defs><g transform=\"translate(0 400) "
        "scale(1 -1)\" ><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"410\" "
        "stroke=\"black\" stroke-width=\"0.3ex\" "
        "marker-end=\"url(#arrowForDev1SvgQV)\"/><line id=\"xAxisDev1SvgQV\" "
        "x1=\"0\" y1=\"0\" x2=\"510\" y2=\"0\" stroke=\"black\" "
        "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev1SvgQV)\" /><line "
        "x1=\"-5\" x2=\"500\" y1=\"0\" y2=\"0\" stroke=\"black\" "
        "stroke-width=\"0.1ex\"/><text class=\"diaLabel chargeLabel\" "
        "fill=\"blue\" text-anchor=\"end\" dominant-baseline=\"central\" "
        "transform=\"scale(1 -1)\" y=\"-0\" x=\"-5\">0&#xA0;pC</text>");
    // The zero of an axis in kV is labelled in kV, not in the bare unit ("0 V").
    QTest::newRow("voltage axis zero in the axis's unit")
        << QStringLiteral("y=\"1.5em\" x=\"0\">0&#xA0;kV</text>");
    // The largest charge in channel 1's curve is 90 pC, and the axis ends at 160 pC although the
    // time diagrams go up to 240 pC.
    QTest::newRow("PD axis reflects only the channel")
        << QStringLiteral("y=\"-400\" x=\"-5\">160&#xA0;pC</text><line x1=\"0\" x2=\"0\"");
    QTest::newRow("voltage ticks and captions") << QStringLiteral(
        "<line x1=\"500\" x2=\"500\" y1=\"-5\" y2=\"405\" stroke=\"black\" "
        "stroke-width=\"0.1ex\" /><text class=\"diaLabel voltageLabel\" "
        "fill=\"black\" text-anchor=\"middle\" transform=\"scale(1 -1)\" "
        "y=\"1.5em\" x=\"500\">12&#xA0;kV</text><text class=\"diaLabel "
        "leftAxisLabel\" fill=\"blue\" text-anchor=\"middle\" transform=\"rotate(90) "
        "scale(1 -1)\" y=\"-150\" x=\"200\" dominant-baseline=\"mathematical\">"
        "<tspan>Q</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" "
        "dx=\"0.3ex\">IEC/WTD</tspan></text><text class=\"diaLabel "
        "bottomAxisLabel\" fill=\"black\" text-anchor=\"middle\" "
        "transform=\"scale(1 -1)\" y=\"200\" x=\"250\" "
        "dominant-baseline=\"text-before-edge\"><tspan>V</tspan><tspan "
        "style=\"font-size: 80%;\" dy=\"1ex\" dx=\"0.1ex\">RMS</tspan></text>");
    // The scales are 12 kV over 500 units and 160 pC over 400. The first point, 1 kV and 0 pC, is
    // 41.6667,0, and the last, 10 kV and 90 pC, is 416.667,225. The step from 166.667 to 250 is
    // twice the usual one: the row between them is missing and splits the curve.
    QTest::newRow("curve split by the missing row")
        << QStringLiteral("<polyline points=\"41.6667,0 83.3333,25 125,50 166.667,75 \" "
                          "fill='none' stroke='blue' stroke-width=\"0.1ex\"/><polyline "
                          "points=\"250,125 291.667,150 333.333,175 375,200 416.667,225 \" "
                          "fill='none' stroke='blue' stroke-width=\"0.1ex\"/></g></svg></td>\n");
    // Channel 2 has no voltage and channel 3 no PD value. A Q(V) point needs both, so neither
    // channel gets a diagram, but their cells stay to keep the columns in place.
    QTest::newRow("channel 2 without voltage has an empty cell")
        << QStringLiteral("</td>\n<td deviceId=\"2\" /><td deviceId=\"3\" /></tr>");
}

void TestSvgDiagrams::qvDiagramFragments()
{
    QFETCH(QString, fragment);
    // The row holds the cells of all channels and one fragment reaches across them, so the whole
    // row is searched. The text cut out has to include the closing tag, because that fragment ends
    // with it.
    const QString row
        = section(m_page, QStringLiteral("<tr id=\"qvDiagrams\""), QStringLiteral("</tr>"));
    QVERIFY(!row.isEmpty());
    QVERIFY2(row.contains(fragment), qPrintable(fragment));
}

void TestSvgDiagrams::channelWithoutPdRateHasNoPdCurve()
{
    const QString svg = diagramOf(m_page, QStringLiteral("timeDia"), 3);
    QVERIFY(!svg.isEmpty());
    // 0.3ex is the width of the axis lines and 0.1ex that of the curves, so this looks for the PD
    // axis. Axis, labels and curve must all be left out for a channel without PD values, while the
    // Q caption checked at the end stays.
    QVERIFY(!svg.contains(QLatin1String("stroke=\"blue\" stroke-width=\"0.3ex\"")));
    QVERIFY(!svg.contains(QLatin1String("chargeLabel")));
    QVERIFY(polylines(svg, blueCurve).isEmpty());
    QCOMPARE(polylines(svg, greenCurve).size(), 1);
    QVERIFY(svg.contains(QLatin1String("<tspan>Q</tspan><tspan style=\"font-size: 80%;\" "
                                       "dy=\"1ex\" dx=\"0.3ex\">IEC/WTD</tspan>")));
}

void TestSvgDiagrams::timeAxisSteps_data()
{
    QTest::addColumn<double>("lastTime");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("lastX");

    // The step is a quarter of the last time, rounded up to a whole number of the unit chosen: 10
    // s / 4 = 2.5 becomes 3 s, and 7 h / 4 = 1.75 becomes 2 h. lastX is 500 times the last time
    // over four steps: 10 / 12 gives 416.667 and 7 / 8 gives 437.5.
    QTest::newRow("10 s: step 3 s")
        << 10.0 << QStringList {"0&#xA0;s", "3&#xA0;s", "6&#xA0;s", "9&#xA0;s", "12&#xA0;s"}
        << QStringLiteral("416.667");
    QTest::newRow("50 s: step ceil(12.5) s")
        << 50.0 << QStringList {"0&#xA0;s", "13&#xA0;s", "26&#xA0;s", "39&#xA0;s", "52&#xA0;s"}
        << QStringLiteral("480.769");
    QTest::newRow("240 s: step 1 min")
        << 240.0 << QStringList {"0&#xA0;s", "1&#xA0;min", "2&#xA0;min", "3&#xA0;min", "4&#xA0;min"}
        << QStringLiteral("500");
    // A quarter of 2 h is 30 min, so the step is counted in minutes. Each label picks its own
    // unit, which is why 30 min is followed by 1 h and 1.5 h.
    QTest::newRow("2 h: step 30 min")
        << 7200.0 << QStringList {"0&#xA0;s", "30&#xA0;min", "1&#xA0;h", "1.5&#xA0;h", "2&#xA0;h"}
        << QStringLiteral("500");
    QTest::newRow("7 h: step 2 h")
        << 25200.0 << QStringList {"0&#xA0;s", "2&#xA0;h", "4&#xA0;h", "6&#xA0;h", "8&#xA0;h"}
        << QStringLiteral("437.5");
    QTest::newRow("8 days: step 2 d")
        << 691200.0 << QStringList {"0&#xA0;s", "2&#xA0;d", "4&#xA0;d", "6&#xA0;d", "8&#xA0;d"}
        << QStringLiteral("500");
}

void TestSvgDiagrams::timeAxisSteps()
{
    QFETCH(double, lastTime);
    QFETCH(QStringList, labels);
    QFETCH(QString, lastX);

    ReportBuilder report;
    report.channels = {{1, QStringLiteral("One")}};
    // Charges are given in coulombs and voltages in volts: 1e-11 is 10 pC and 1000 is 1 kV. Two
    // rows are enough, because the steps depend on the last time and not on the number of rows.
    report.addRow(0, {{1, chargeAndVoltage(1e-11, 1000)}});
    report.addRow(lastTime, {{1, chargeAndVoltage(2e-11, 2000)}});
    QTemporaryDir dir;
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, report.write(dir, QStringLiteral("steps.kvxml")));
    const QString svg = diagramOf(page, QStringLiteral("timeDia"), 1);
    QVERIFY(!svg.isEmpty());

    // Five ticks, the one at 0 included, enclose four steps of 125 units each.
    for (int k = 0; k <= 4; ++k) {
        const QString tick = QStringLiteral("y=\"1.5em\" x=\"%1\">%2</text>")
                                 .arg(QString::number(125 * k), labels.at(k));
        QVERIFY2(svg.contains(tick), qPrintable(tick));
    }
    const QList<QStringList> curve = polylines(svg, blueCurve);
    // There is one curve even when the rows are 8 days apart: elapsed time between rows doesn't
    // split a curve.
    QCOMPARE(curve.size(), 1);
    // The last point of a curve is the last sample, so its x is the last time on the scale of the
    // axis.
    QCOMPARE(curve.first().last().section(QLatin1Char(','), 0, 0), lastX);
}

void TestSvgDiagrams::timeCurveDecimation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("points");

    // The counts fit a group size of rows / 500 in whole numbers, but at least 1: 999 gives 1,
    // 1000 gives 2 and 5000 gives 10. Each group adds four points, so 1200 rows make 600 groups
    // and 2400 points. The rows for 999 and 1000 hold the border at which the count drops from
    // 3996 to 2000.
    QTest::newRow("10 rows: every sample four times") << 10 << 40;
    QTest::newRow("300 rows: every sample four times") << 300 << 1200;
    QTest::newRow("999 rows: still groups of one") << 999 << 3996;
    QTest::newRow("1000 rows: groups of two") << 1000 << 2000;
    QTest::newRow("1200 rows: groups of two") << 1200 << 2400;
    QTest::newRow("5000 rows: 500 groups of ten") << 5000 << 2000;
}

void TestSvgDiagrams::timeCurveDecimation()
{
    QFETCH(int, rows);
    QFETCH(int, points);

    ReportBuilder report;
    report.channels = {{1, QStringLiteral("One")}};
    // The values rise without a gap, so the rows form a single curve and its point count depends
    // on the grouping alone.
    for (int i = 0; i < rows; ++i)
        report.addRow(i, {{1, chargeAndVoltage((i + 1) * 1e-12, 1000 + i)}});
    QTemporaryDir dir;
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, report.write(dir, QStringLiteral("rows.kvxml")));
    const QString svg = diagramOf(page, QStringLiteral("timeDia"), 1);

    const QList<QStringList> pd = polylines(svg, blueCurve);
    QCOMPARE(pd.size(), 1);
    QCOMPARE(pd.first().size(), points);
    const QList<QStringList> voltage = polylines(svg, greenCurve);
    QCOMPARE(voltage.size(), 1);
    QCOMPARE(voltage.first().size(), points);
}

/// Guards the order of a group's extremes: the earlier of minimum and maximum comes first.
void TestSvgDiagrams::timeCurveGroupKeepsExtremesInTimeOrder()
{
    // 1500 rows give groups of three samples: 20 pC, 10 pC, 30 pC.
    const double pattern[] = {2e-11, 1e-11, 3e-11};
    ReportBuilder report;
    report.channels = {{1, QStringLiteral("One")}};
    for (int i = 0; i < 1500; ++i)
        report.addRow(i, {{1, chargeAndVoltage(pattern[i % 3], 1000)}});
    QTemporaryDir dir;
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, report.write(dir, QStringLiteral("zigzag.kvxml")));
    const QList<QStringList> pd
        = polylines(diagramOf(page, QStringLiteral("timeDia"), 1), blueCurve);
    QCOMPARE(pd.size(), 1);
    QCOMPARE(pd.first().size(), 2000);
    // Step 420 s; PD axis up to 32 pC.
    const QStringList firstGroup = {QStringLiteral("0,250"), QStringLiteral("0.297619,125"),
                                    QStringLiteral("0.595238,375"), QStringLiteral("0.595238,375")};
    // The time axis ends at 4 * 420 = 1680 s, so 1 s is 0.297619 units, and 1 pC is 400 / 32 =
    // 12.5 units. The first sample, 20 pC, is 0,250; the minimum, 10 pC at 1 s, has y 125; the
    // maximum, 30 pC at 2 s, has y 375. The maximum is also the last sample and appears twice.
    // With the maximum written before the minimum, the line would run back in time.
    QCOMPARE(pd.first().mid(0, 4), firstGroup);
}

void TestSvgDiagrams::qvCurveReduction_data()
{
    QTest::addColumn<int>("runLength");
    QTest::addColumn<QStringList>("expected");

    // The far point is 10 of 12 kV and 100 of 160 pC, which gives 416.667,250. In the run, 5010 V
    // gives 208.75 and 5000 V gives 208.333, while 50, 50.1 and 50.2 pC give 125, 125.25 and
    // 125.5.
    QStringList run40 = {QStringLiteral("416.667,250")};
    for (int i = 1; i <= 40; ++i)
        run40.append(QStringLiteral("%1,%2").arg(QLatin1String(i % 2 ? "208.75" : "208.333"),
                                                 QLatin1String(i % 3 == 0       ? "125"
                                                                   : i % 3 == 1 ? "125.25"
                                                                                : "125.5")));
    QTest::newRow("run of 40 points is kept") << 40 << run40;
    // The six match first point, smallest x, largest x, smallest y, largest y and last point, with
    // each extreme taken where it first occurs: rows 1, 2, 1, 3, 2 and 100. So they may repeat and
    // are not in time order. The far point ahead of them is the seventh.
    QTest::newRow("run of 100 points becomes its six extremes")
        << 100 << QStringList {"416.667,250", "208.75,125.25", "208.333,125.5", "208.75,125.25",
                               "208.75,125",  "208.333,125.5", "208.333,125.25"};
}

void TestSvgDiagrams::qvCurveReduction()
{
    QFETCH(int, runLength);
    QFETCH(QStringList, expected);

    // One far point sets the scales (12 kV, 160 pC), then a run that moves by less than one unit.
    ReportBuilder report;
    report.channels = {{1, QStringLiteral("One")}};
    report.addRow(0, {{1, chargeAndVoltage(1e-10, 10000)}});
    // The remainders by 2 and by 3 make each point differ from the one before it, so points can't
    // be dropped merely for repeating their neighbour. The whole run covers about 0.42 by 0.5
    // units.
    for (int i = 1; i <= runLength; ++i)
        report.addRow(i, {{1, chargeAndVoltage(5e-11 + (i % 3) * 1e-13, 5000 + (i % 2) * 10)}});
    QTemporaryDir dir;
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, report.write(dir, QStringLiteral("qv.kvxml")));
    const QList<QStringList> curve
        = polylines(diagramOf(page, QStringLiteral("qvDia"), 1), qvCurve);
    QCOMPARE(curve.size(), 1);
    QCOMPARE(curve.first(), expected);
}

/// Guards the time diagram against an axis without extent: one row at time 0, every value 0.
void TestSvgDiagrams::zeroTimeAxisAndZeroRange()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("zero_range.kvxml")));
    const QString svg = diagramOf(page, QStringLiteral("timeDia"), 1);
    QVERIFY(!svg.isEmpty());
    // Tries the detector on a bad coordinate first: if it missed that, the check on the real
    // diagram below would prove nothing.
    QVERIFY(hasNonFiniteText(QStringLiteral("<polyline points=\"0,nan \"")));
    QVERIFY2(!hasNonFiniteText(svg), qPrintable(svg));
    // One second per time tick, one unit per value tick.
    QVERIFY(svg.contains(QLatin1String("y=\"1.5em\" x=\"500\">4&#xA0;s</text>")));
    QVERIFY(svg.contains(QLatin1String("y=\"-400\" x=\"-5\" >8&#xA0;C</text>")));
    QVERIFY(svg.contains(QLatin1String("y=\"-400\" x=\"510\" >8&#xA0;V</text>")));
    // The single row makes one group of one sample at the origin. The trailing space from
    // fourTimes() would give an empty last part, hence SkipEmptyParts.
    QCOMPARE(polylines(svg, blueCurve),
             QList<QStringList> {
                 QString(fourTimes({"0,0"})).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    // The Q(V) diagram is left out when its scales are undefined.
    QVERIFY(page.contains(QLatin1String("<span>PD(V)</span></th><td deviceId=\"1\"></td>\n</tr>")));

    // A request has to follow the same rules as the page: the same time diagram, and an empty text
    // for the Q(V) diagram, whose signal is still sent.
    const Recreated recreated = recreateDiagrams(handler, 1, QStringLiteral("rmsVoltage"),
                                                 QStringLiteral("apparentCharge"));
    QVERIFY(page.contains(recreated.timeSvg));
    QCOMPARE(recreated.qvSvg, QString());
}

/// Guards against NaN or infinite measured values reaching coordinates or axes.
void TestSvgDiagrams::nonFiniteValuesAreSkipped()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("nonfinite.kvxml")));
    const int chargeColumn = handler.columnIndex().value(QStringLiteral("apparentCharge"), -1);
    // The handler keeps NaN and infinity as values and doesn't treat them as missing. This is
    // checked first, because otherwise the breaks in the curves below could come from absent
    // values and the skipping of non-finite ones would go untested.
    const std::optional<double> nanCharge = handler.measuredValues().value(2, 1, chargeColumn);
    const std::optional<double> infCharge = handler.measuredValues().value(4, 1, chargeColumn);
    QVERIFY(nanCharge && std::isnan(*nanCharge));
    QVERIFY(infCharge && std::isinf(*infCharge));

    const QString timeSvg = diagramOf(page, QStringLiteral("timeDia"), 1);
    QVERIFY2(!hasNonFiniteText(timeSvg), qPrintable(timeSvg));
    // The axes come from the finite values only: 40 pC and 5.6 kV.
    QVERIFY(timeSvg.contains(QLatin1String("y=\"-400\" x=\"-5\" >40&#xA0;pC</text>")));
    QVERIFY(timeSvg.contains(QLatin1String("y=\"-400\" x=\"510\" >5.6&#xA0;kV</text>")));
    // A non-finite value ends a polyline just as a missing one does. Fewer than three pieces would
    // mean that a line was drawn across a skipped value.
    QCOMPARE(polylines(timeSvg, blueCurve).size(), 3);
    QCOMPARE(polylines(timeSvg, greenCurve).size(), 3);

    const QString qvSvg = diagramOf(page, QStringLiteral("qvDia"), 1);
    QVERIFY(!qvSvg.isEmpty());
    QVERIFY2(!hasNonFiniteText(qvSvg), qPrintable(qvSvg));
    const QList<QStringList> qv = polylines(qvSvg, qvCurve);
    QCOMPARE(qv.size(), 3);
    // A piece that consists of a single point is still written and not dropped.
    for (const QStringList &line : qv)
        QCOMPARE(line.size(), 1);
}

void TestSvgDiagrams::recreate_data()
{
    // vq and pq are the keys of the voltage and PD quantities passed to the request. An empty
    // qvPresent means that the Q(V) text itself must be empty.
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("vq");
    QTest::addColumn<QString>("pq");
    QTest::addColumn<QStringList>("timePresent");
    QTest::addColumn<QStringList>("timeAbsent");
    QTest::addColumn<QString>("qvPresent");

    QTest::newRow("page quantities")
        << 1 << QStringLiteral("rmsVoltage") << QStringLiteral("apparentCharge")
        << QStringList {"class=\"dia timeDia\" deviceId=\"1\"", ">240&#xA0;pC</text>",
                        "<tspan>Q</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" "
                        "dx=\"0.3ex\">IEC/WTD</tspan>"}
        << QStringList {} << QStringLiteral("class=\"dia qvDia\" deviceId=\"1\"");
    // The left axis now shows a voltage, so its labels are in mV and none may end in C. The PD
    // caption writes the accent as a character reference and the voltage caption as a character.
    // The comparison is exact, so the two forms can't be exchanged here.
    QTest::newRow("PD peak voltage over peak voltage")
        << 1 << QStringLiteral("peakVoltage") << QStringLiteral("pdPeakVoltage")
        << QStringList {"<tspan>V&#770;</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" "
                        "dx=\"0.3ex\">PD</tspan>",
                        "<tspan>V̂/√2</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\">"
                        "</tspan>",
                        "y=\"-400\" x=\"-5\" >16&#xA0;mV</text>",
                        "y=\"-400\" x=\"510\" >16&#xA0;kV</text>",
                        "stroke=\"blue\"",
                        "stroke=\"green\""}
        << QStringList {"C</text>"}
        << QStringLiteral("<tspan>V̂/√2</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" "
                          "dx=\"0.1ex\"></tspan>");
    // Unknown keys leave a diagram with the bare captions Q and V and no curves. The second absent
    // fragment is an axis line followed directly by the voltage axis at x 500, so it catches a
    // right axis drawn without values.
    QTest::newRow("unknown quantity keys")
        << 1 << QStringLiteral("bogusVoltage") << QStringLiteral("bogusCharge")
        << QStringList {"<tspan>Q</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" "
                        "dx=\"0.3ex\"></tspan>",
                        "<tspan>V</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\"></tspan>"}
        << QStringList {"<polyline",
                        "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev1Svg)"
                        "\"/><line x1=\"500\""}
        << QString();
    // A device that the report doesn't have still gets a time diagram carrying its id, but without
    // PD axis, labels or curves, and its Q(V) text is empty.
    QTest::newRow("unknown device")
        << 99 << QStringLiteral("rmsVoltage") << QStringLiteral("apparentCharge")
        << QStringList {"class=\"dia timeDia\" deviceId=\"99\"", "arrowForDev99Svg"}
        << QStringList {"<polyline", "stroke=\"blue\" stroke-width=\"0.3ex\"", "chargeLabel"}
        << QString();
}

void TestSvgDiagrams::recreate()
{
    QFETCH(int, deviceId);
    QFETCH(QString, vq);
    QFETCH(QString, pq);
    QFETCH(QStringList, timePresent);
    QFETCH(QStringList, timeAbsent);
    QFETCH(QString, qvPresent);

    ReportConverter::Handler handler;
    // The returned page isn't needed; the conversion is there to fill the handler with the values
    // that the request reads.
    pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    const Recreated result = recreateDiagrams(handler, deviceId, vq, pq);
    // The leading line break and indentation belong to the text of the time diagram, whereas the
    // Q(V) text starts at its tag. A receiver gets both without the cell tags.
    QVERIFY(result.timeSvg.startsWith(QLatin1String("\n                          <svg ")));
    QVERIFY(result.timeSvg.endsWith(QLatin1String("</g></svg>")));
    QVERIFY(!hasNonFiniteText(result.timeSvg));
    for (const QString &fragment : timePresent)
        QVERIFY2(result.timeSvg.contains(fragment), qPrintable(fragment));
    for (const QString &fragment : timeAbsent)
        QVERIFY2(!result.timeSvg.contains(fragment), qPrintable(fragment));
    if (qvPresent.isEmpty()) {
        QCOMPARE(result.qvSvg, QString());
    } else {
        QVERIFY(result.qvSvg.startsWith(QLatin1String("<svg ")));
        QVERIFY2(result.qvSvg.contains(qvPresent), qPrintable(result.qvSvg));
    }
}

void TestSvgDiagrams::recreateEmitsTimeDiagramFirst()
{
    ReportConverter::Handler handler;
    pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    // Two separate spies couldn't tell which signal came first, so both lambdas append to one
    // list. They run during the request, and the list is complete when the call returns.
    QStringList order;
    connect(&handler, &ReportConverter::Handler::timeDiagramUpdated, this,
            [&order](const QString &, int deviceId) {
                order.append(QStringLiteral("time %1").arg(deviceId));
            });
    connect(&handler, &ReportConverter::Handler::qvDiagramUpdated, this,
            [&order](const QString &, int deviceId) {
                order.append(QStringLiteral("qv %1").arg(deviceId));
            });
    handler.onRecreateSVGDiagrams(2, QStringLiteral("rmsVoltage"),
                                  QStringLiteral("apparentCharge"));
    // Even an unknown device with empty keys produces both signals in the same order, so a
    // receiver isn't left waiting for one of the pair.
    handler.onRecreateSVGDiagrams(99, QString(), QString());
    QCOMPARE(order, (QStringList {"time 2", "qv 2", "time 99", "qv 99"}));
}

void TestSvgDiagrams::recreatedDiagramsMatchThePage()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    const Recreated result = recreateDiagrams(handler, 1, QStringLiteral("rmsVoltage"),
                                              QStringLiteral("apparentCharge"));
    // Putting the page's cell tags around the text from the signal shows that it is the whole
    // content of the cell, indentation included. A change to the markup on one path only, page or
    // request, makes this fail.
    QVERIFY(page.contains(QStringLiteral("<td deviceId=\"1\">") + result.timeSvg
                          + QStringLiteral("</td>\n")));
    QVERIFY(page.contains(QStringLiteral("<td deviceId=\"1\">") + result.qvSvg
                          + QStringLiteral("</td>\n")));
}

// Creates a QCoreApplication only. The diagrams are compared as text and never rendered, so the
// tests need no display.
QTEST_GUILESS_MAIN(TestSvgDiagrams)
#include "tst_svgdiagrams.moc"
