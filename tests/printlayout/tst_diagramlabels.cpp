// The diagrams' tick labels as printed: measured with the page's font at the label size of the
// print style sheet, no two labels of a diagram overlap, and a zero carries its axis's unit.
#include "convertersupport.h"
#include "reportconverterhandler.h"
#include "warningguard.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks tick labels without rendering anything: their boxes are computed from SVG attributes and
// font metrics. initTestCase() takes the label size from the style sheet and loads the page's
// font. For each data row a tool then generates a report, the converter turns it into a page,
// diagramsOf() cuts out the SVG elements and tickLabels() turns their text into boxes. The test
// compares these boxes pairwise and then looks at the labels axis by axis, using the kind stored
// with each.
struct TickLabel
{
    QString kind;
    QString text;
    QRectF ink;
};

// These class names serve twice: tickLabels() recognises labels by them, and the test walks
// through them to look at one axis at a time.
const QStringList tickKinds
    = {QStringLiteral("timeLabel"), QStringLiteral("chargeLabel"), QStringLiteral("voltageLabel")};

/// The label size in px that the print style sheet gives the diagrams' tick labels.
double printedLabelSize()
{
    QFile file(QStringLiteral(QUILLMERE_SOURCE_DIR
                              "/resources/ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString css = QString::fromUtf8(file.readAll());
    const int print = css.indexOf(QLatin1String("@media print"));
    // Takes the first rule after "@media print" with .diaLabel in its selectors; [^}]* keeps the
    // search inside that rule. A declaration "font-size: 14px;" would give 14.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("\\.diaLabel\\s*[,{][^}]*font-size:\\s*([^;]+);"))
              .match(css, print);
    // A size in another unit, a missing rule or a missing print section gives 0, which
    // initTestCase() rejects. print is tested here because an offset of -1 makes match() start
    // from the end of the text.
    return print >= 0 && match.hasMatch()
            && match.captured(1).trimmed().endsWith(QLatin1String("px"))
        ? match.captured(1).trimmed().chopped(2).toDouble()
        : 0;
}

/// The SVG elements of \a page.
QStringList diagramsOf(const QString &page)
{
    QStringList diagrams;
    static const QRegularExpression svg(QStringLiteral("<svg .*?</svg>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = svg.globalMatch(page); it.hasNext();)
        diagrams.append(it.next().captured(0));
    return diagrams;
}

/// The ink boxes of the tick labels of \a svg, in the diagram's units, set in \a font.
QList<TickLabel> tickLabels(const QString &svg, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QList<TickLabel> labels;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("text"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringList classes
            = attributes.value(QLatin1String("class")).toString().split(QLatin1Char(' '));
        // Only the last class of the element counts. For another class indexOf() gives -1, and
        // value() then falls back to the empty string.
        const QString kind
            = tickKinds.value(tickKinds.indexOf(classes.value(classes.size() - 1)), QString());
        const QString anchor = attributes.value(QLatin1String("text-anchor")).toString();
        const bool central
            = attributes.value(QLatin1String("dominant-baseline")) == QLatin1String("central");
        const double x = attributes.value(QLatin1String("x")).toDouble();
        const QString yText = attributes.value(QLatin1String("y")).toString();
        // An em value is relative to the font: "0.5em" at 14 px gives 7. Font pixels are taken as
        // diagram units throughout.
        const double y = yText.endsWith(QLatin1String("em"))
            ? yText.chopped(2).toDouble() * font.pixelSize()
            : yText.toDouble();
        // This moves the reader on to the closing tag, so the attributes have to be fetched before
        // it.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (kind.isEmpty())
            continue;
        const double width = metrics.horizontalAdvance(text);
        // With x = 100 and a width of 30, the text starts at 85 for "middle", at 70 for "end" and
        // otherwise at 100.
        const double start = anchor == QLatin1String("middle") ? x - width / 2
            : anchor == QLatin1String("end")                   ? x - width
                                                               : x;
        // Here y is the middle of the text, so the baseline lies lower: an ascent of 12 and a
        // descent of 4 move it down by 4.
        const double baseline = central ? y + (metrics.ascent() - metrics.descent()) / 2 : y;
        labels.append({kind, text, metrics.tightBoundingRect(text).translated(start, baseline)});
    }
    // A syntax error also ends the loop above; the labels read until then are still returned.
    if (xml.hasError())
        qWarning() << "diagram not read:" << xml.errorString();
    return labels;
}

QString unitOf(const QString &label)
{
    // Number and unit are joined by a no-break space: "30 pC" gives "pC", a label without one
    // gives an empty unit.
    const int space = label.lastIndexOf(QChar(0xA0));
    return space < 0 ? QString() : label.mid(space + 1);
}

} // namespace

class TestDiagramLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tickLabelsDoNotOverlap_data();
    /// Guards against long time labels (hours and minutes) running into each other in print.
    void tickLabelsDoNotOverlap();

private:
    QTemporaryDir m_work;
    QFont m_font;
};

void TestDiagramLabels::initTestCase()
{
    WarningGuard::installForWebEngine();
    QLocale::setDefault(QLocale(QLocale::English));
    QVERIFY(m_work.isValid());
    // The id is -1 when loading fails. Going on would measure a substitute font with other widths.
    const int id
        = QFontDatabase::addApplicationFont(QStringLiteral(":/ARVENKO/Themes/fonts/segoeui.ttf"));
    QVERIFY2(id >= 0, "the page's font is not among the theme resources");
    m_font = QFont(QFontDatabase::applicationFontFamilies(id).value(0));
    const double size = printedLabelSize();
    QVERIFY2(size > 0, "no label size in px for the printed diagrams in the style sheet");
    m_font.setPixelSize(qRound(size));
}

void TestDiagramLabels::tickLabelsDoNotOverlap_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("rows");

    // Interval times rows gives the time span that the axis has to label: about 60 s here, then
    // 7400 s, 120000 s and 8.5 s.
    QTest::newRow("one minute in seconds") << QStringLiteral("0.3") << 200;
    QTest::newRow("two hours in hours and minutes") << QStringLiteral("37") << 200;
    QTest::newRow("a day and more") << QStringLiteral("600") << 200;
    QTest::newRow("few rows") << QStringLiteral("1.7") << 5;
}

void TestDiagramLabels::tickLabelsDoNotOverlap()
{
    QFETCH(QString, interval);
    QFETCH(int, rows);
    const QString report = m_work.filePath(QStringLiteral("report-%1.kvxml").arg(interval));
    QProcess generator;
    generator.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-generate-report"),
                    {QStringLiteral("--channels"), QStringLiteral("4"), QStringLiteral("--rows"),
                     QString::number(rows), QStringLiteral("--interval"), interval,
                     QStringLiteral("--seed"), QStringLiteral("11"), QStringLiteral("-o"), report});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 0);

    ReportConverter::Handler handler;
    const QStringList diagrams = diagramsOf(ConverterSupport::pageOf(handler, report));
    QCOMPARE(diagrams.size(), 8);
    for (const QString &svg : diagrams) {
        const QList<TickLabel> labels = tickLabels(svg, m_font);
        // Without a minimum count, a diagram whose labels were not recognised would pass the
        // comparison below with nothing compared.
        QVERIFY(labels.size() >= 10);
        for (int i = 0; i < labels.size(); ++i) {
            // Starting at i + 1 compares each pair once, across the axes too. Boxes that merely
            // touch at an edge do not intersect.
            for (int j = i + 1; j < labels.size(); ++j) {
                QVERIFY2(!labels.at(i).ink.intersects(labels.at(j).ink),
                         qPrintable(QStringLiteral("\"%1\" and \"%2\" overlap")
                                        .arg(labels.at(i).text, labels.at(j).text)));
            }
        }
        // Every axis keeps its zero and at least two further labels; a zero is written in the
        // unit of the axis's other labels (the time axis names its own units).
        for (const QString &kind : tickKinds) {
            QStringList texts;
            for (const TickLabel &label : labels) {
                if (label.kind == kind)
                    texts.append(label.text);
            }
            if (texts.isEmpty())
                continue;
            QVERIFY2(texts.size() >= 3, qPrintable(kind + QLatin1Char(' ') + texts.join(u'|')));
            // The no-break space belongs to the pattern so that "0.5 s" is not taken for a zero.
            const auto zero = std::find_if(texts.cbegin(), texts.cend(), [](const QString &t) {
                return t.startsWith(QLatin1String("0\u00A0"));
            });
            if (zero == texts.cend() || kind == QLatin1String("timeLabel"))
                continue;
            QCOMPARE(unitOf(*zero), unitOf(texts.last()));
        }
    }
}

QTEST_MAIN(TestDiagramLabels)
#include "tst_diagramlabels.moc"
