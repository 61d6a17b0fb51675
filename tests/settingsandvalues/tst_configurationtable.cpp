// The Calibration/Configuration table of converted fixture reports.
#include "tablestestsupport.h"
#include "warningguard.h"

#include <QtTest>

using namespace settingsandvalues;

namespace {

// Checks the configuration table that the converter writes for report fixtures, by comparing exact
// runs of HTML. Helper functions build the recurring parts of a cell, data slots join them into
// expected fragments, and the matching test slots convert the named fixture and search the whole
// page for the fragment. Formatted numbers stand in the fragments as placeholders such as
// {f:250000}, which must pass through expandFormatted before the comparison. The last test counts
// tables, rows and cells instead.
const QString pdClasses = QStringLiteral("pd apparentCharge peakCharge averageCharge "
                                         "apparentAverageCharge minimumCharge pdPeakVoltage "
                                         "pdAverageVoltage");

/// The channel's main block opening and its threshold span, as every non-gating cell has them.
QString mainBlock(int id)
{
    // The first arg fills both %1 markers, because QString::arg replaces each occurrence of the
    // lowest number left. The id so lands on the cell and on the inner div, and the class list
    // then takes %2.
    return QStringLiteral("<td deviceId=\"%1\"><div class=\"%2\" deviceId=\"%1\">")
        .arg(id)
        .arg(pdClasses);
}

QString thresholdSpan(int id, const QString &threshold, const QString &factor)
{
    // Threshold and factor go in through the two-argument arg, which fills %3 and %4 in one pass,
    // so a percent sign in the threshold can't be taken for a marker. Both are still placeholders
    // here, for example {qc:1e-12} and {k:1}.
    return QStringLiteral("<span class=\"%1\" deviceId=\"%2\">PD<sub>Thresh</sub>&#xA0;=&#xA0;%3"
                          "<br/>k<sub>PD</sub>&#xA0;=&#xA0;%4</span>")
        .arg(pdClasses)
        .arg(id)
        .arg(threshold, factor);
}

// Shared by both snapshot rows of cfg_order.kvxml and by the gating channel of cfg_cells.kvxml, so
// an edit here moves three expectations at once.
const QString defaultFilter = QStringLiteral("<span>f<sub>m</sub>&#xA0;=&#xA0;{f:250000}<br/>"
                                             "&#x0394;f&#xA0;=&#xA0;{f:300000}<br/></span>");

} // namespace

// QtTest pairs a test slot with the slot of the same name plus _data and runs it once per row, so
// the two names must change together.
class ConfigurationTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void containsFragment_data();
    void containsFragment();
    void omitsFragment_data();
    void omitsFragment();
    void isOneTableAfterTheTimeStyle();
};

void ConfigurationTableTest::initTestCase()
{
    WarningGuard::install();
    // The fragments spell out English wording such as "Time", so the language must be set before
    // the first conversion. QtTest runs this slot ahead of the tests.
    useEnglish();
}

void ConfigurationTableTest::containsFragment_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("fragment");

    // The fragment runs on into the first body row, so nothing may come between head and body.
    // Channel 1's name holds an angle bracket, an ampersand and quotes, which must arrive as
    // entities.
    QTest::newRow("head lists channels 2 and 1 by ascending id, escaped")
        << "cfg_order.kvxml"
        << "<table id=\"configuration\" class=\"configuration\"><caption><span>Calibration/"
           "Configuration</span></caption><thead><tr><th class=\"timeHeader absAnchor "
           "twoEm\" scope=\"col\" rowspan=\"1\"><div class=\"bottomLeft\">Time</div></th>"
           "<th class=\"absAnchor twoEm\" scope=\"col\" colspan=\"1\" deviceId=\"1\"><div "
           "class=\"bottomLeft\">A&lt;B &amp; &quot;C&quot;</div><span class=\"serialNumber "
           "topRight\">S&gt;1</span></th><th class=\"absAnchor twoEm\" scope=\"col\" "
           "colspan=\"1\" deviceId=\"2\"><div class=\"bottomLeft\">Beta</div><span "
           "class=\"serialNumber topRight\">SN-2</span></th></tr></thead><tbody><tr "
           "class=\"setting1\">";
    // A channel that the snapshot lacks still gets a self-closed cell in its place, which keeps
    // the later columns aligned with the head.
    QTest::newRow("first snapshot at 0 s with channel 2 missing")
        << "cfg_order.kvxml"
        << "<tr class=\"setting1\"><td><div class=\"hoverable\">+&#xA0;0&#xA0;s</div></td>"
            + mainBlock(1) + defaultFilter
            + thresholdSpan(1, QStringLiteral("{qc:1e-12}"), QStringLiteral("{k:1}"))
            + "</div>\n</td>\n<td deviceId=\"2\"/></tr>\n";
    // 90 s is split into 1 min 30 s. Ending the fragment with the table's closing tags also proves
    // that no row follows the second one.
    QTest::newRow("second snapshot at 90 s with channel 1 missing, table end")
        << "cfg_order.kvxml"
        << "<tr class=\"setting2\"><td><div class=\"hoverable\">+&#xA0;1&#xA0;min "
           "30&#xA0;s</div></td><td deviceId=\"1\"/>"
            + mainBlock(2) + defaultFilter
            + thresholdSpan(2, QStringLiteral("{qc:3e-12}"), QStringLiteral("{k:1}"))
            + "</div>\n</td>\n</tr>\n</tbody></table>\n";

    // The bypass text stands where the filter description would be. The note comes after the main
    // block's closing div but still inside the cell.
    QTest::newRow("mV mode unfiltered bypasses the filter, 3FREQ note still written")
        << "cfg_cells.kvxml"
        << mainBlock(1)
            + "<span class=\"milliVoltPdMode\">Using mV PD measurement mode.</span><br/>"
              "<span>Bypassing PD Filter</span><br/>"
            + thresholdSpan(1, QStringLiteral("{qc:2e-12}"), QStringLiteral("{k:1}"))
            + "</div>\n<div class=\"tFreqBackTransformed\">Under 3FREQ "
              "back-transformation.</div></td>\n";
    QTest::newRow("mV mode filtered shows the filter description") << "cfg_cells.kvxml"
                                                                   << mainBlock(2)
            + "<span class=\"milliVoltPdMode\">Using mV PD measurement mode.</span><br/>"
              "<span>f<sub>m</sub>&#xA0;=&#xA0;{f:500000}<br/>&#x0394;f&#xA0;=&#xA0;"
              "{f:400000}<br/></span>"
            + thresholdSpan(2, QStringLiteral("{qc:0}"), QStringLiteral("{k:12.5}"))
            + "</div>\n</td>\n";
    // mainBlock can't be used here because the div has the class "gating" instead of the PD
    // classes. The fragment leaves no gap between filter, gating text and note, so a RIV or
    // compliance block in between would break the match.
    QTest::newRow("gating channel hides RIV and compliance, keeps 3FREQ note")
        << "cfg_cells.kvxml"
        << "<td deviceId=\"3\"><div class=\"gating\" deviceId=\"3\">" + defaultFilter
            + "<p class=\"gatingChannel\">Configured as active gating channel.</p></div>\n"
              "<div class=\"tFreqBackTransformed\">Under 3FREQ "
              "back-transformation.</div></td>\n";
    // The auxiliary frequencies and the 3-band text sit between centre frequency and bandwidth,
    // inside the filter span. The threshold 0.005 is expected as {qv:...}; omitsFragment checks
    // that the same number doesn't appear as {qc:...}.
    QTest::newRow("3-band filter, RIV block, lower-case charge formats a voltage")
        << "cfg_cells.kvxml"
        << mainBlock(4)
            + "<span>f<sub>m</sub>&#xA0;=&#xA0;{f:250000}<br/><span>f<sub>AUX&#xA0;I</sub>"
              "&#xA0;=&#xA0;{f:100000}<br/>f<sub>AUX&#xA0;II</sub>&#xA0;=&#xA0;"
              "{f:2000000}</span><p class=\"tBandFilter\">Using 3-Band filter.</p>"
              "&#x0394;f&#xA0;=&#xA0;{f:300000}<br/></span>"
            + thresholdSpan(4, QStringLiteral("{qv:0.005}"), QStringLiteral("{k:1}"))
            + "</div>\n<div class=\"riv\" deviceId=\"4\">f<sub>RIV</sub>&#xA0;=&#xA0;"
              "{f:1500000}<br/>&#x0394;f<sub>RIV</sub>&#xA0;=&#xA0;{f:9000}<br/>"
              "k<sub>RIV</sub>&#xA0;=&#xA0;{k:2.5}</div></td>\n";
    // The two integration times replace centre frequency and bandwidth. The cell closes directly
    // after the main block, so a 3PARD note would make this row fail.
    QTest::newRow("time-domain integration, no 3PARD note although involved") << "cfg_cells.kvxml"
                                                                              << mainBlock(5)
            + "<span class=\"timeDomainFilter\">Using time-domain integration.</span><br/>"
              "<span>t<sub>1</sub>&#xA0;=&#xA0;{t:-1e-7}<br/>t<sub>2</sub>&#xA0;=&#xA0;"
              "{t:4e-8}<br/></span>"
            + thresholdSpan(5, QStringLiteral("{qc:0}"), QStringLiteral("{k:1}"))
            + "</div>\n</td>\n";
    // This row and the next two start at the threshold span, so they leave the channel's filter
    // text unchecked. The same state is a class of its own for IEC but is quoted as a
    // non-compliance reason for IEEE, whose paragraphs also use the iec class names.
    QTest::newRow("needs calibration in capitals: IEC needs calibration, IEEE quotes it")
        << "cfg_cells.kvxml"
        << thresholdSpan(6, QStringLiteral("{qc:0}"), QStringLiteral("{k:1}"))
            + "</div>\n<div class=\"iecCompliance\"><p class=\"iecNeedsCalib\">Measurement "
              "complies with IEC 60270 but has not been calibrated.</p></div>\n<div "
              "class=\"ieeeCompliance\"><p class=\"iecNonCompliant\">Measurement does not "
              "comply with IEEE recommendations: Needs Calibration.</p></div>\n</td>\n";
    QTest::newRow("compliant in capitals and calibration is required")
        << "cfg_cells.kvxml"
        << thresholdSpan(7, QStringLiteral("{qc:0}"), QStringLiteral("{k:1}"))
            + "</div>\n<div class=\"iecCompliance\"><p class=\"iecCompliant\">Measurement "
              "complies with IEC 60270.</p></div>\n<div class=\"ieeeCompliance\"><p "
              "class=\"iecNeedsCalib\">Measurement complies with IEEE recommendations but "
              "has not been calibrated.</p></div>\n</td>\n";
    // The 3FREQ note follows the IEC block at once, which shows that no IEEE block was written.
    // The two notes have no line break between them.
    QTest::newRow("unknown IEC state quoted escaped, no IEEE block, 3FREQ then 3PARD notes")
        << "cfg_cells.kvxml"
        << thresholdSpan(8, QStringLiteral("{qc:0}"), QStringLiteral("{k:1}"))
            + "</div>\n<div class=\"iecCompliance\"><p class=\"iecNonCompliant\">"
              "Measurement does not comply with IEC 60270 recommendations: bad &lt;state&gt; "
              "&amp; more.</p></div>\n<div class=\"tFreqBackTransformed\">Under 3FREQ "
              "back-transformation.</div><div class=\"tPardBackTransformed\">Under 3PARD "
              "back-transformation.</div></td>\n";
}

void ConfigurationTableTest::containsFragment()
{
    QFETCH(QString, fixture);
    QFETCH(QString, fragment);

    const QString page = convertFixture(fixture);
    const QString expected = expandFormatted(fragment);
    // The expanded fragment must occur as one unbroken run, line breaks included, so the order of
    // its parts is tested along with their text.
    QVERIFY2(page.contains(expected), missingFragmentMessage(page, expected).constData());
}

void ConfigurationTableTest::omitsFragment_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("fragment");

    /// A lower-case "charge" must not select the charge unit for the threshold.
    QTest::newRow("lower-case charge threshold not formatted as charge")
        << "cfg_cells.kvxml"
        << "PD<sub>Thresh</sub>&#xA0;=&#xA0;{qc:0.005}";
    QTest::newRow("gating channel has no RIV block") << "cfg_cells.kvxml"
                                                     << "<div class=\"riv\" deviceId=\"3\">";
    // This is the opening tag that thresholdSpan builds, with the gating channel's id. It must
    // follow any change made there, or the row would pass without testing anything.
    QTest::newRow("gating channel has no threshold span")
        << "cfg_cells.kvxml"
        << "<span class=\"" + pdClasses + "\" deviceId=\"3\">";
    QTest::newRow("only the two snapshots are rows") << "cfg_order.kvxml"
                                                     << "<tr class=\"setting3\">";
}

void ConfigurationTableTest::omitsFragment()
{
    QFETCH(QString, fixture);
    QFETCH(QString, fragment);

    const QString page = convertFixture(fixture);
    // An absent fragment proves nothing on a page without the table, so the table's presence is
    // checked first.
    QVERIFY(page.contains(QLatin1String("<table id=\"configuration\"")));
    QVERIFY2(!page.contains(expandFormatted(fragment)), qPrintable(fragment));
}

void ConfigurationTableTest::isOneTableAfterTheTimeStyle()
{
    const QString page = convertFixture(QStringLiteral("cfg_cells.kvxml"));
    const int start = page.indexOf(QLatin1String("<table id=\"configuration\""));
    // A missing table gives start -1, which can't be greater than any indexOf result, so the test
    // stops here.
    QVERIFY(start > page.indexOf(QLatin1String("th.timeHeader")));
    QCOMPARE(page.count(QLatin1String("<table id=\"configuration\"")), 1);
    // Searching from start skips any table end that comes earlier in the page.
    const int end = page.indexOf(QLatin1String("</tbody></table>\n"), start);
    QVERIFY(end > start);
    // One snapshot row with one cell per channel.
    const QString table = page.mid(start, end - start);
    QCOMPARE(table.count(QLatin1String("<tr class=\"setting")), 1);
    // The time cell is followed directly by the next cell without a line break, so it isn't
    // counted and the eight matches are the channel cells.
    QCOMPARE(table.count(QLatin1String("</td>\n")), 8);
}

// Starts a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(ConfigurationTableTest)
#include "tst_configurationtable.moc"
