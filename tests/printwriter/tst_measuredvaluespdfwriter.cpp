// The drawn measured-values pages, read back with poppler's pdftotext: the same cells as the
// engine-printed table, every value whole inside its column, the options followed; and the
// splicing of pages into another PDF.
#include "convertersupport.h"
#include "measuredvaluespdfwriter.h"
#include "pdffinisher.h"
#include "pdfsplice.h"
#include "reportgenerator.h"
#include "translationmanager.h"
#include "warningguard.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using quillmere::MeasuredValuesPdfWriter;
using quillmere::MeasuredValuesPrintOptions;
using quillmere::MeasuredValuesPrintResult;

namespace {

// Edges are in points from the top left corner of the page, with y growing downwards. PageWords
// and Line are aliases of the same vector type, so the compiler does not notice when one is passed
// for the other.
struct Word
{
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};
using PageWords = std::vector<Word>;
using Line = std::vector<Word>;

// Runs a program to its end and returns what it wrote to standard output, read as UTF-8. The
// environment goes to the child alone, so a test can change variables without touching its own
// process.
QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits without a time limit. QProcess keeps reading the child's output meanwhile, so a large
    // result does not block the child on a full pipe.
    process.waitForFinished(-1);
    // The exit code means nothing after a crash, so a crash is given as -1 and fails every
    // comparison with 0.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The words of every page of \a pdf, as pdftotext places them.
std::vector<PageWords> wordsOf(const QString &pdf, std::vector<double> *pageWidths = nullptr)
{
    int exitCode = -1;
    const QString xml
        = runTool(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}, &exitCode);
    std::vector<PageWords> pages;
    // A failed run gives no pages at all; callers notice it by the page or row count.
    if (exitCode != 0)
        return pages;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("page")) {
            // The page and its width are added together, so both vectors have the same index for a
            // page.
            pages.emplace_back();
            if (pageWidths)
                pageWidths->push_back(reader.attributes().value(QLatin1String("width")).toDouble());
        } else if (reader.name() == QLatin1String("word") && !pages.empty()) {
            // The attributes are taken before readElementText, which moves the reader on to the
            // end of the word element.
            const QXmlStreamAttributes a = reader.attributes();
            Word word;
            word.xMin = a.value(QLatin1String("xMin")).toDouble();
            word.yMin = a.value(QLatin1String("yMin")).toDouble();
            word.xMax = a.value(QLatin1String("xMax")).toDouble();
            word.yMax = a.value(QLatin1String("yMax")).toDouble();
            word.text = reader.readElementText();
            pages.back().push_back(word);
        }
    }
    return pages;
}

/// The words of a page by line (same top), top to bottom, each line left to right.
std::vector<Line> linesOf(const PageWords &words)
{
    // The key is the top edge in tenths of a point, so tiny differences do not split a line: 99.97
    // and 100.02 both give 1000, while 100.3 gives 1003 and a line of its own. The map's order
    // puts the lines from top to bottom. Words of different font sizes have different tops and can
    // land in different lines although they share a baseline.
    std::map<long, Line> byTop;
    for (const Word &word : words)
        byTop[std::lround(word.yMin * 10)].push_back(word);
    std::vector<Line> lines;
    for (auto &[top, line] : byTop) {
        Q_UNUSED(top);
        std::sort(line.begin(), line.end(),
                  [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
        lines.push_back(line);
    }
    return lines;
}

// One space stands between words whatever the gap on the page, so texts from differently laid out
// PDFs can be compared.
QString joined(const Line &line)
{
    QStringList texts;
    for (const Word &word : line)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// A row is recognised by the plus sign in front of its time, which has to be a word of its own. A
// line with nothing but the plus sign does not count.
bool isBodyLine(const Line &line)
{
    return line.size() > 1 && line.front().text == QLatin1String("+");
}

/// Body lines of every page that has any, as text, and the number of such pages.
QStringList bodyRows(const std::vector<PageWords> &pages, int *pagesWithRows)
{
    // Captions and repeated headers are left out, so the result does not depend on where the pages
    // break. Rows of two PDFs can then be compared one by one even if their page counts differ.
    QStringList rows;
    *pagesWithRows = 0;
    for (const PageWords &page : pages) {
        bool any = false;
        for (const Line &line : linesOf(page)) {
            if (isBodyLine(line)) {
                rows << joined(line);
                any = true;
            }
        }
        if (any)
            ++*pagesWithRows;
    }
    return rows;
}

/// The header words of the first page with body rows (between the caption and the first row),
/// left to right.
QStringList headerWords(const std::vector<PageWords> &pages)
{
    // The labels stand in several lines above each other. They are merged and ordered by their
    // left edge, which makes the result independent of how the lines are spaced vertically.
    for (const PageWords &page : pages) {
        const std::vector<Line> lines = linesOf(page);
        const auto firstRow = std::find_if(lines.begin(), lines.end(), isBodyLine);
        // Pages in front of the table are passed over.
        if (firstRow == lines.end())
            continue;
        // The search ends at the first row, so getting firstRow back means that the page has no
        // caption; the header then starts at the top of the page.
        const auto caption = std::find_if(lines.begin(), firstRow, [](const Line &line) {
            return joined(line) == QLatin1String("Measured Values");
        });
        Line words;
        for (auto it = caption == firstRow ? lines.begin() : std::next(caption); it != firstRow;
             ++it)
            words.insert(words.end(), it->begin(), it->end());
        // The stable sort keeps the upper word first where two words start at the same x.
        std::stable_sort(words.begin(), words.end(),
                         [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const Word &word : words)
            texts << word.text;
        return texts;
    }
    return {};
}

/// One row of the converter's printed HTML body: the time text and, per device id, the texts of
/// its cells by class.
struct HtmlRow
{
    QString time;
    // Keyed by device id because the caller of expectedRow decides the order of the channels.
    // Within a device the pairs of class and text keep their order on the page.
    std::map<int, std::vector<std::pair<QString, QString>>> cells;
};

// Brings a cell to the form that joined gives for the PDF: the non-breaking space becomes a plain
// one, the infinity entity its character, and runs of white space shrink to one space. Other
// entities stay as they are.
QString plainText(QString markup)
{
    markup.replace(QLatin1String("&#xA0;"), QLatin1String(" "));
    markup.replace(QLatin1String("&#x221E;"), QString(QChar(0x221e)));
    return markup.simplified();
}

std::vector<HtmlRow> printedHtmlRows(const QString &page)
{
    // The result is empty when the printed body is missing or has no end, so callers have to check
    // the number of rows.
    const int start = page.indexOf(QLatin1String("<tbody class=\"dataValuesPrint\">"));
    const int end = page.indexOf(QLatin1String("</tbody>"), start);
    std::vector<HtmlRow> rows;
    if (start < 0 || end < 0)
        return rows;
    const QString body = page.mid(start, end - start);
    // Captures the class attribute, the device id, which may be negative, and the content. The
    // content match is lazy, so it ends at its own closing tag instead of running on into the next
    // cell.
    static const QRegularExpression cell(
        QStringLiteral("<td class=\"([^\"]*)\" deviceId=\"(-?\\d+)\"[^>]*><div>(.*?)</div></td>"));
    // The time cell is the one without attributes. Anchoring works because the split below has
    // already removed the row's opening tag.
    static const QRegularExpression time(QStringLiteral("^<td><div>(.*?)</div></td>"));
    // The first piece is the tag of the table body in front of the first row, hence mid(1).
    for (const QString &tr : body.split(QLatin1String("<tr>")).mid(1)) {
        HtmlRow row;
        row.time = plainText(time.match(tr).captured(1));
        auto it = cell.globalMatch(tr);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            row.cells[m.captured(2).toInt()].push_back({m.captured(1), plainText(m.captured(3))});
        }
        rows.push_back(row);
    }
    return rows;
}

/// The cell classes shown with the default options for a generated channel.
bool shownByDefault(const QString &classes)
{
    // The whole class attribute has to match, so a cell with one more class is not counted. Cells
    // of other classes are still in the HtmlRow and are dropped only when the expected text is
    // built.
    return classes == QLatin1String("pd apparentCharge") || classes == QLatin1String("riv")
        || classes == QLatin1String("v rmsVoltage") || classes == QLatin1String("fV");
}

QString expectedRow(const HtmlRow &row, const std::vector<int> &devices)
{
    // The time comes once, followed by the cells of the given devices in the given order, which is
    // that of the printed header. For {3, 1} the cells of device 3 come first. A device without
    // cells in this row and a cell without text add nothing, as neither leaves a word in the PDF.
    QStringList texts {row.time};
    for (const int id : devices) {
        const auto found = row.cells.find(id);
        if (found == row.cells.end())
            continue;
        for (const auto &[classes, text] : found->second) {
            if (shownByDefault(classes) && !text.isEmpty())
                texts << text;
        }
    }
    return texts.join(QLatin1Char(' '));
}

// Chromium, on which the web engine is built, does not start with its sandbox as root. Callers use
// this to switch the sandbox off for the child process in that case alone.
bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

/// A PDF of \a texts, one page each.
bool writeTextPages(const QString &file, const QStringList &texts)
{
    QPdfWriter writer(file);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The writer starts with a page already open, so newPage is called between texts and not
    // before the first one. Three texts give three pages.
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Open Sans"), 20));
        // The position is in the writer's units, 1200 to the inch by default: 500 and 1000 are 30
        // and 60 points.
        painter.drawText(QPointF(500, 1000), texts.at(i));
    }
    return painter.end();
}

QStringList pageTexts(const QString &pdf)
{
    // A page without words still adds an empty string, so the index in the list is the page index.
    // A file that pdftotext cannot read gives an empty list.
    QStringList texts;
    for (const PageWords &page : wordsOf(pdf)) {
        QStringList words;
        for (const Line &line : linesOf(page))
            words << joined(line);
        texts << words.join(QLatin1Char(' '));
    }
    return texts;
}

} // namespace

// Most tests follow one path: convertGenerated writes a report and converts it, draw turns the
// handler's values into a PDF, and wordsOf and linesOf read that PDF back as positioned text. What
// is expected comes from the engine's own PDF, from the page's HTML or from fixed values in the
// data functions. The splice tests use small PDFs from writeTextPages instead, and two tests run
// the command-line tool. All files share one temporary directory, and data rows may overwrite each
// other's files.
class MeasuredValuesPdfWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesEnginePrintedTable();
    void valuesKeepUnitAndDigits_data();
    void valuesKeepUnitAndDigits();
    void followsOptions_data();
    void followsOptions();
    void followsPrintFontSize_data();
    void followsPrintFontSize();
    void followsPageSize_data();
    void followsPageSize();
    void splicesPagesAtPosition_data();
    void splicesPagesAtPosition();
    void spliceNamesUnreadableFile();
    void joinsPartsAndMarksAPage();
    void reportsUnwritableFile();
    void cliPutsDrawnPagesInPlace();
    void printFrameHoldsNoRows();

private:
    /// A generated report of \a channels and \a rows, converted; its page in \a page.
    std::unique_ptr<ReportConverter::Handler>
    convertGenerated(int channels, int rows, QString *page, bool withNonFinite = false,
                     ReportConverter::PageMode mode = ReportConverter::PageMode::Complete);
    MeasuredValuesPrintResult draw(const ReportConverter::Handler &handler,
                                   const MeasuredValuesPrintOptions &options, const QString &pdf);
    // Names are shared between functions: the engine comparison finds the report of
    // convertGenerated by its name.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void MeasuredValuesPdfWriterTest::initTestCase()
{
    WarningGuard::installForWebEngine();
    QVERIFY(m_dir.isValid());
    // The tests look for English labels such as Measured Values and for the decimal point, so
    // neither may depend on the machine's language.
    QLocale::setDefault(QLocale(QLocale::English));
    korvane::utilities::TranslationManager::instance().setLocale(QStringLiteral("en"));
    int exitCode = -1;
    // Nearly every test reads PDFs with this tool. A failure here skips them all with one clear
    // message.
    runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}, &exitCode);
    QVERIFY2(exitCode == 0, "pdftotext (poppler-utils) is needed");
}

std::unique_ptr<ReportConverter::Handler>
MeasuredValuesPdfWriterTest::convertGenerated(int channels, int rows, QString *page,
                                              bool withNonFinite, ReportConverter::PageMode mode)
{
    // The seed stays at the generator's default. followsOptions relies on that, as it names the
    // serial numbers of the generated channels.
    ReportGeneratorOptions options;
    options.channels = channels;
    options.rows = rows;
    options.screenshots = 0;
    // The page mode is not part of the name because the report is the same for every mode. The
    // last number tells a report with replaced values from a plain one.
    const QString file = path(
        QStringLiteral("report-%1-%2-%3.kvxml").arg(channels).arg(rows).arg(withNonFinite ? 1 : 0));
    {
        // The inner block closes the file, so everything is on disk before it is read again or
        // converted.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || !ReportGenerator(options).write(&out))
            return nullptr;
    }
    if (withNonFinite) {
        // Every 7th apparent charge becomes NaN, infinite or zero (printed as NaN).
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return nullptr;
        QString xml = QString::fromUtf8(in.readAll());
        in.close();
        static const QRegularExpression charge(
            QStringLiteral("<apparentCharge>[^<]*</apparentCharge>"));
        const QStringList replacements {QStringLiteral("NaN"), QStringLiteral("INF"),
                                        QStringLiteral("-INF"), QStringLiteral("0")};
        // Counts the charges through the whole report, across rows and channels.
        int n = 0;
        QString result;
        int last = 0;
        auto it = charge.globalMatch(xml);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // The result is put together from the text between the matches and the matches
            // themselves, either replaced or as they were. The positions refer to the untouched
            // input, so replacements of another length do not shift them.
            result += xml.midRef(last, m.capturedStart() - last);
            // Charges 3, 10, 17 and 24 become NaN, INF, -INF and 0; with charge 31 the list starts
            // again, as 31 / 7 is 4 and 4 % 4 is 0.
            if (n % 7 == 3)
                result += QStringLiteral("<apparentCharge>%1</apparentCharge>")
                              .arg(replacements.at((n / 7) % replacements.size()));
            else
                result += m.captured();
            last = m.capturedEnd();
            ++n;
        }
        result += xml.midRef(last);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return nullptr;
        out.write(result.toUtf8());
    }
    auto handler = std::make_unique<ReportConverter::Handler>();
    // The mode has to be set before the conversion, which builds the page.
    handler->setPageMode(mode);
    const ConverterSupport::Conversion conversion = ConverterSupport::convert(*handler, file);
    // The caller gets a null handler and its page string stays untouched, so the handler has to be
    // checked before the page is used.
    if (!conversion.succeeded())
        return nullptr;
    *page = conversion.page;
    return handler;
}

MeasuredValuesPrintResult
MeasuredValuesPdfWriterTest::draw(const ReportConverter::Handler &handler,
                                  const MeasuredValuesPrintOptions &options, const QString &pdf)
{
    // The source holds pointers into the handler and copies nothing here, so the handler has to
    // live until write returns.
    const quillmere::MeasuredValuesSource source {&handler.devices(), &handler.measuredValues(),
                                                  &handler.columnIndex(), &handler.valueSeen()};
    return MeasuredValuesPdfWriter(source, options).write(pdf);
}

void MeasuredValuesPdfWriterTest::matchesEnginePrintedTable()
{
    // Landscape: there the engine's columns are wide enough for whole values.
    QString page;
    const auto handler = convertGenerated(4, 240, &page);
    QVERIFY(handler);
    // The report that convertGenerated has just written; the name has to follow the pattern used
    // there.
    const QString report = path(QStringLiteral("report-4-240-0.kvxml"));

    const QString optionsFile = path(QStringLiteral("table-only.json"));
    {
        // With the other sections switched off, the engine's PDF holds the table alone. The block
        // closes the file before the tool reads it.
        QFile file(optionsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"showHeadData": false, "showConfig": false, "showScreenshots": false,
                       "showAssessments": false})");
    }
    const QString enginePdf = path(QStringLiteral("engine.pdf"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool needs no display this way, and its configuration folder lies in the test's
    // directory, so settings of the user running the test do not change the result.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    if (runsAsRoot())
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    int exitCode = -1;
    // The last switch makes the engine print the table. Without it the tool would put in the drawn
    // pages, and the writer would be compared with itself.
    runTool(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-report"),
            {QStringLiteral("pdf"), report, QStringLiteral("-o"), enginePdf,
             QStringLiteral("--orientation"), QStringLiteral("landscape"),
             QStringLiteral("--options"), optionsFile, QStringLiteral("--engine-measured-values")},
            &exitCode, environment);
    QCOMPARE(exitCode, 0);

    MeasuredValuesPrintOptions options;
    options.orientation = QPageLayout::Landscape;
    const QString drawnPdf = path(QStringLiteral("drawn.pdf"));
    const MeasuredValuesPrintResult result = draw(*handler, options, drawnPdf);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    // All four channels have to fit side by side. With a second block the rows would be repeated
    // and could not match the engine's.
    QCOMPARE(result.blockCount, 1);

    const std::vector<PageWords> engine = wordsOf(enginePdf);
    const std::vector<PageWords> drawn = wordsOf(drawnPdf);
    int enginePages = 0;
    int drawnPages = 0;
    const QStringList engineRows = bodyRows(engine, &enginePages);
    const QStringList drawnRows = bodyRows(drawn, &drawnPages);
    // The count is checked first, since two empty lists would also be equal.
    QCOMPARE(engineRows.size(), 240);
    QCOMPARE(drawnRows, engineRows);
    QCOMPARE(headerWords(drawn), headerWords(engine));
    // Within 5 %, and within one page for a table of a few pages: the engine repeats the header
    // where each of its 200-row print blocks starts, which can push its last rows onto a page
    // of their own.
    QVERIFY2(
        std::abs(drawnPages - enginePages) <= std::max(1.0, 0.05 * enginePages),
        qPrintable(QStringLiteral("%1 pages drawn, %2 printed").arg(drawnPages).arg(enginePages)));
}

void MeasuredValuesPdfWriterTest::valuesKeepUnitAndDigits_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<double>("fontSize");
    // Page sizes travel through the data table as int and are turned back into the enum by the
    // test.
    const int a4 = int(QPageSize::A4);
    const int letter = int(QPageSize::Letter);
    // The rows go from one channel with plenty of room to eight channels at 14 pt, where the
    // values are most likely to run out of space.
    QTest::newRow("1 channel A4 portrait") << 1 << false << a4 << 10.0;
    QTest::newRow("4 channels A4 portrait") << 4 << false << a4 << 10.0;
    QTest::newRow("4 channels A4 landscape") << 4 << true << a4 << 10.0;
    QTest::newRow("8 channels A4 portrait") << 8 << false << a4 << 10.0;
    QTest::newRow("8 channels A4 landscape") << 8 << true << a4 << 10.0;
    QTest::newRow("2 channels A4 portrait 14 pt") << 2 << false << a4 << 14.0;
    QTest::newRow("4 channels Letter portrait 14 pt") << 4 << false << letter << 14.0;
    QTest::newRow("8 channels Letter landscape 14 pt") << 8 << true << letter << 14.0;
}

/// Guards against values cut at their column's edge and rows losing cells.
void MeasuredValuesPdfWriterTest::valuesKeepUnitAndDigits()
{
    QFETCH(int, channels);
    QFETCH(bool, landscape);
    QFETCH(int, pageSize);
    QFETCH(double, fontSize);
    QString page;
    // With the non-finite values, whose texts differ in length from ordinary charges.
    const auto handler = convertGenerated(channels, 150, &page, true);
    QVERIFY(handler);
    const std::vector<HtmlRow> htmlRows = printedHtmlRows(page);
    QCOMPARE(int(htmlRows.size()), 150);
    // The PDF's header names channels by serial number while the HTML cells carry device ids; this
    // map leads from one to the other.
    std::map<QString, int> deviceOfSerial;
    for (const auto &[id, device] : handler->devices())
        deviceOfSerial[device.serialNumber] = id;

    MeasuredValuesPrintOptions options;
    options.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    options.pageSize = QPageSize(QPageSize::PageSizeId(pageSize));
    options.fontSize = fontSize;
    const QString pdf = path(QStringLiteral("values-%1-%2-%3-%4.pdf")
                                 .arg(channels)
                                 .arg(landscape)
                                 .arg(pageSize)
                                 .arg(fontSize));
    const MeasuredValuesPrintResult result = draw(*handler, options, pdf);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    // The font may come out smaller than the one asked for, but not below 6 pt.
    QVERIFY(result.valueFontSize >= 6);

    std::vector<double> pageWidths;
    const std::vector<PageWords> pages = wordsOf(pdf, &pageWidths);
    // This also catches a failed pdftotext, which gives no pages.
    QCOMPARE(int(pages.size()), result.pageCount);
    // 12 mm in points, about 34.02.
    const double margin = 12 * 72 / 25.4;
    int checkedRows = 0;
    QString printed;
    // Raised once per page for every channel in that page's header. What counts in the end is the
    // number of keys, one for each channel that was printed.
    std::map<int, int> rowsOfDevice;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<Line> lines = linesOf(pages[p]);
        const auto firstRow = std::find_if(lines.begin(), lines.end(), isBodyLine);
        // No page may consist of a header alone.
        QVERIFY(firstRow != lines.end());
        // The block's channels, from the serial numbers of its header; the column edges from
        // the header labels (the upper line with the most words), which start where the values
        // of their columns start.
        std::vector<int> devices;
        // Points into lines, which lives as long as this page is looked at.
        const Line *labels = nullptr;
        for (auto it = lines.begin(); it != firstRow; ++it) {
            for (const Word &word : *it) {
                const auto found = deviceOfSerial.find(word.text);
                if (found != deviceOfSerial.end())
                    devices.push_back(found->second);
            }
            // The strict comparison keeps the upper line when a lower one has as many words.
            if (!labels || it->size() > labels->size())
                labels = &*it;
        }
        QVERIFY(!devices.empty());
        QVERIFY(labels);
        // The words of a line are sorted by x, so the edges ascend, as upper_bound below needs.
        // The time column has no edge here: the first edge belongs to the first value column.
        std::vector<double> edges;
        for (const Word &label : *labels)
            edges.push_back(label.xMin);
        // For A4 portrait 595.28 - 34.02, so 561.26.
        const double tableRight = pageWidths[p] - margin;
        for (auto it = firstRow; it != lines.end(); ++it) {
            if (!isBodyLine(*it))
                continue;
            // Rows repeat per block: the row is the one with the longest time text in front.
            const QString text = joined(*it);
            const HtmlRow *html = nullptr;
            // The space after the time keeps a time ending in 5 from matching a line whose time
            // ends in 50. Where several times still fit, the longest is the right one, because a
            // shorter one is just its beginning.
            for (const HtmlRow &row : htmlRows) {
                if ((text == row.time || text.startsWith(row.time + QLatin1Char(' ')))
                    && (!html || row.time.size() > html->time.size()))
                    html = &row;
            }
            QVERIFY2(html, qPrintable(text));
            // The whole line is compared, so a lost cell, a missing digit and a missing unit all
            // show.
            QCOMPARE(text, expectedRow(*html, devices));
            printed += text;
            // Each word lies between the start of its column and the border of the next one.
            for (const Word &word : *it) {
                if (word.xMin < edges.front() - 1)
                    continue; // the time column
                // The half point absorbs small differences between the start of a label and the
                // start of its values. With edges at 100 and 150, a value at 99.8 is looked up as
                // 100.3 and gets 150 as its next edge, so it may reach 147. Without the half point
                // its next edge would be 100, and it would fail at 97.
                const auto next = std::upper_bound(edges.begin(), edges.end(), word.xMin + 0.5);
                const double right
                    = next == edges.end() ? tableRight : *next - 3.0; // its border and padding
                QVERIFY2(word.xMax <= right + 0.01,
                         qPrintable(QStringLiteral("%1 ends at %2 beyond %3")
                                        .arg(word.text)
                                        .arg(word.xMax)
                                        .arg(right)));
            }
            ++checkedRows;
        }
        for (const int id : devices)
            ++rowsOfDevice[id];
    }
    // Every channel's values were printed.
    QCOMPARE(int(rowsOfDevice.size()), channels);
    // A lower bound, because each block repeats the rows: 150 rows in two blocks count as 300.
    QVERIFY(checkedRows >= 150);
    // The fixture's non-finite values were among them, printed as the page prints them.
    QVERIFY(printed.contains(QStringLiteral("N/A")));
    QVERIFY(printed.contains(QStringLiteral("\u221e C")));
    QVERIFY(printed.contains(QStringLiteral("- \u221e C")));
}

void MeasuredValuesPdfWriterTest::followsOptions_data()
{
    // The words in present and absent are looked for on the first page. An empty serialOrder means
    // that the order is not checked.
    QTest::addColumn<QVariantMap>("document");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("serialOrder");

    // Per-channel settings are keyed by the channel number as text.
    const QVariantMap hideSecond {
        {QStringLiteral("2"), QVariantMap {{QStringLiteral("visible"), false}}}};
    QTest::newRow("hidden channel")
        << QVariantMap {{QStringLiteral("perChannelSettings"), hideSecond}} << QStringList()
        << QStringList {QStringLiteral("TVR6-79150")}
        << QStringList {QStringLiteral("TVR6-58742"), QStringLiteral("TVR6-85564"),
                        QStringLiteral("TVR6-62092")};
    // Hz is among the absent words because showV takes the frequency away together with the
    // voltage.
    QTest::newRow("no RIV and no voltage")
        << QVariantMap {{QStringLiteral("showRIV"), false}, {QStringLiteral("showV"), false}}
        << QStringList {QStringLiteral("IEC/WTD")}
        << QStringList {QStringLiteral("RIV"), QStringLiteral("RMS"), QStringLiteral("Hz")}
        << QStringList();
    // Only channel 1 changes its quantities. The others keep their labels, so the default labels
    // cannot be listed as absent.
    const QVariantMap peak {
        {QStringLiteral("1"),
         QVariantMap {{QStringLiteral("pdQuantity"), QStringLiteral("peakCharge")},
                      {QStringLiteral("vQuantity"), QStringLiteral("dcVoltage")}}}};
    QTest::newRow("quantities of one channel")
        << QVariantMap {{QStringLiteral("perChannelSettings"), peak}}
        << QStringList {QStringLiteral("Max"), QStringLiteral("DC")} << QStringList()
        << QStringList();
    // Channel 2 is not in the list. It is still printed, after the listed ones: its serial number,
    // the one missing in the hidden channel case, comes last.
    QTest::newRow("channel order")
        << QVariantMap {{QStringLiteral("channelOrder"), QVariantList {4, 3, 1}}} << QStringList()
        << QStringList()
        << QStringList {QStringLiteral("TVR6-62092"), QStringLiteral("TVR6-85564"),
                        QStringLiteral("TVR6-58742"), QStringLiteral("TVR6-79150")};
    QTest::newRow("decimal comma")
        << QVariantMap {{QStringLiteral("decimalPoint"), QStringLiteral(",")},
                        {QStringLiteral("showRIV"), false}}
        << QStringList {QStringLiteral("50,01")} << QStringList {QStringLiteral("50.01")}
        << QStringList();
}

void MeasuredValuesPdfWriterTest::followsOptions()
{
    QFETCH(QVariantMap, document);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, serialOrder);
    QString page;
    const auto handler = convertGenerated(4, 60, &page);
    QVERIFY(handler);
    MeasuredValuesPrintOptions options = MeasuredValuesPrintOptions::fromOptionsDocument(document);
    // Set after the options are read, because fromOptionsDocument returns a complete object that
    // would replace an earlier value.
    options.orientation = QPageLayout::Landscape;
    const QString pdf = path(QStringLiteral("options.pdf"));
    const MeasuredValuesPrintResult result = draw(*handler, options, pdf);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));

    QStringList words;
    // The position comes first in the pair, so sorting the pairs orders the serial numbers from
    // left to right.
    std::vector<std::pair<double, QString>> serials;
    for (const PageWords &page : wordsOf(pdf)) {
        for (const Word &word : page) {
            words << word.text;
            if (word.text.startsWith(QLatin1String("TVR6-")))
                serials.push_back({word.xMin, word.text});
        }
        break; // the first page holds the header and the first rows
    }
    // The list is searched for whole words: RIV is not found inside a longer word.
    for (const QString &text : present)
        QVERIFY2(words.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!words.contains(text), qPrintable(text));
    if (!serialOrder.isEmpty()) {
        std::sort(serials.begin(), serials.end());
        QStringList order;
        for (const auto &serial : serials)
            order << serial.second;
        QCOMPARE(order, serialOrder);
    }
}

void MeasuredValuesPdfWriterTest::followsPrintFontSize_data()
{
    QTest::addColumn<double>("printFontSize");
    QTest::addColumn<double>("valueFontSize");
    // The values are printed at 85 % of the print font size: 10 gives 8.5, 12 gives 10.2 and 8
    // gives 6.8.
    QTest::newRow("default") << 10.0 << 8.5;
    QTest::newRow("larger") << 12.0 << 10.2;
    QTest::newRow("smaller") << 8.0 << 6.8;
}

void MeasuredValuesPdfWriterTest::followsPrintFontSize()
{
    QFETCH(double, printFontSize);
    QFETCH(double, valueFontSize);
    QString page;
    const auto handler = convertGenerated(2, 30, &page);
    QVERIFY(handler);
    MeasuredValuesPrintOptions options = MeasuredValuesPrintOptions::fromOptionsDocument(
        {{QStringLiteral("printFontSize"), printFontSize}});
    options.orientation = QPageLayout::Landscape;
    const QString pdf = path(QStringLiteral("font-size.pdf"));
    const MeasuredValuesPrintResult result = draw(*handler, options, pdf);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    // QCOMPARE compares doubles with a small relative tolerance, so the rounding of the product
    // does not matter.
    QCOMPARE(result.valueFontSize, valueFontSize);
    // The table font as pdftotext measures it (Open Sans: ascent and descent 1.362 em).
    const std::vector<PageWords> pages = wordsOf(pdf);
    QVERIFY(!pages.empty());
    for (const Line &line : linesOf(pages.front())) {
        if (!isBodyLine(line))
            continue;
        // The box of a word spans the ascent and descent of its font and not the height of its
        // glyphs, so even the plus sign will do. At 8.5 pt it is about 11.58 high, and 11.58 /
        // 1.362 leads back to 8.5.
        const double height = line.front().yMax - line.front().yMin;
        QVERIFY2(std::abs(height / 1.362 - valueFontSize) < 0.1,
                 qPrintable(QString::number(height)));
    }
}

void MeasuredValuesPdfWriterTest::followsPageSize_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("landscape");
    // The expected width in points with the orientation applied: 11 inches for Letter landscape
    // are 792, 420 mm for A3 landscape are 1190.55.
    QTest::addColumn<double>("width");
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << false << 595.28;
    QTest::newRow("Letter landscape") << int(QPageSize::Letter) << true << 792.0;
    QTest::newRow("A3 landscape") << int(QPageSize::A3) << true << 1190.55;
}

void MeasuredValuesPdfWriterTest::followsPageSize()
{
    QFETCH(int, pageSize);
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QString page;
    const auto handler = convertGenerated(2, 30, &page);
    QVERIFY(handler);
    MeasuredValuesPrintOptions options;
    options.pageSize = QPageSize(QPageSize::PageSizeId(pageSize));
    options.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QString pdf = path(QStringLiteral("page-size.pdf"));
    const MeasuredValuesPrintResult result = draw(*handler, options, pdf);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    std::vector<double> widths;
    const std::vector<PageWords> pages = wordsOf(pdf, &widths);
    QVERIFY(!pages.empty());
    QVERIFY2(std::abs(widths.front() - width) < 1, qPrintable(QString::number(widths.front())));
    // The table ends at the right margin of 12 mm.
    double right = 0;
    for (const Word &word : pages.front())
        right = std::max(right, word.xMax);
    // The two checks enclose the right end of the text. On A4 portrait it has to lie above 501.26
    // and at most at 561.26, so the table neither runs into the margin nor leaves the page half
    // empty. The 60 points leave room for a last value that is narrower than its column.
    QVERIFY(right <= width - 12 * 72 / 25.4);
    QVERIFY(right > width - 12 * 72 / 25.4 - 60);
}

void MeasuredValuesPdfWriterTest::splicesPagesAtPosition_data()
{
    // The position is the zero-based index of the base page that follows the inserted pages; -1
    // appends them.
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("before the second page")
        << 1
        << QStringList {QStringLiteral("Base 1"), QStringLiteral("Drawn A"),
                        QStringLiteral("Drawn B"), QStringLiteral("Base 2"),
                        QStringLiteral("Base 3")};
    QTest::newRow("at the start") << 0
                                  << QStringList {
                                         QStringLiteral("Drawn A"), QStringLiteral("Drawn B"),
                                         QStringLiteral("Base 1"), QStringLiteral("Base 2"),
                                         QStringLiteral("Base 3")};
    QTest::newRow("appended") << -1
                              << QStringList {QStringLiteral("Base 1"), QStringLiteral("Base 2"),
                                              QStringLiteral("Base 3"), QStringLiteral("Drawn A"),
                                              QStringLiteral("Drawn B")};
}

void MeasuredValuesPdfWriterTest::splicesPagesAtPosition()
{
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    const QString base = path(QStringLiteral("base.pdf"));
    const QString drawn = path(QStringLiteral("pages.pdf"));
    const QString out = path(QStringLiteral("spliced.pdf"));
    QVERIFY(writeTextPages(
        base, {QStringLiteral("Base 1"), QStringLiteral("Base 2"), QStringLiteral("Base 3")}));
    QVERIFY(writeTextPages(drawn, {QStringLiteral("Drawn A"), QStringLiteral("Drawn B")}));
    QString error;
    QVERIFY2(quillmere::insertPdfPages(base, drawn, position, out, &error), qPrintable(error));
    QCOMPARE(pageTexts(out), expected);
    // Three base pages and two drawn ones.
    QCOMPARE(quillmere::pdfPageCount(out, &error), 5);
    // The output gets the permissions of any new file, not those of a private temporary one.
    QCOMPARE(QFileInfo(out).permissions(), QFileInfo(base).permissions());
}

/// Guards the outline's entry of the drawn section: the joined file holds every part's pages in
/// order and the section marker on the page asked for.
void MeasuredValuesPdfWriterTest::joinsPartsAndMarksAPage()
{
    const QString before = path(QStringLiteral("join-before.pdf"));
    const QString drawn = path(QStringLiteral("join-drawn.pdf"));
    const QString after = path(QStringLiteral("join-after.pdf"));
    QVERIFY(writeTextPages(before, {QStringLiteral("Before 1"), QStringLiteral("Before 2")}));
    QVERIFY(writeTextPages(drawn, {QStringLiteral("Drawn A")}));
    QVERIFY(writeTextPages(after, {QStringLiteral("After 1"), QStringLiteral("After 2")}));
    const QString out = path(QStringLiteral("joined.pdf"));
    QString error;
    // The marker's page index counts from zero in the joined file: the first part has two pages,
    // so index 2 is the drawn page. The id stands between the colon and the question mark, and the
    // title after it is percent-encoded.
    QVERIFY2(quillmere::joinPdfFiles(
                 {before, drawn, after},
                 {{2, QStringLiteral("quillmere-section:data?Measured%20Values")}}, out, &error),
             qPrintable(error));
    QCOMPARE(pageTexts(out),
             (QStringList {QStringLiteral("Before 1"), QStringLiteral("Before 2"),
                           QStringLiteral("Drawn A"), QStringLiteral("After 1"),
                           QStringLiteral("After 2")}));
    // The markers are read back from the written file, which shows that they survive the joining
    // and that the title is decoded.
    const QVector<PdfSection> sections = readPdfSectionMarkers(out, &error);
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections.front().id, QStringLiteral("data"));
    QCOMPARE(sections.front().title, QStringLiteral("Measured Values"));
    QCOMPARE(sections.front().pageIndex, 2);

    // Never over one of the parts, which would be destroyed while it is read.
    QVERIFY(!quillmere::joinPdfFiles({before, drawn}, {}, drawn, &error));
    QVERIFY2(error.contains(drawn), qPrintable(error));
    // A refusal has to come before the output is opened, and the part still has its page.
    QCOMPARE(pageTexts(drawn), QStringList {QStringLiteral("Drawn A")});
}

void MeasuredValuesPdfWriterTest::spliceNamesUnreadableFile()
{
    const QString base = path(QStringLiteral("base-ok.pdf"));
    QVERIFY(writeTextPages(base, {QStringLiteral("Base 1")}));
    const QString broken = path(QStringLiteral("broken.pdf"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts like a PDF, so a look at its first bytes is not enough to reject it.
        file.write("%PDF-1.4\nthis is no PDF\n");
    }
    const QString out = path(QStringLiteral("never.pdf"));
    QString error;
    QVERIFY(!quillmere::insertPdfPages(base, broken, 0, out, &error));
    // The message has to name the file that cannot be read, not the intact base.
    QVERIFY2(error.contains(broken), qPrintable(error));
    // A failed call leaves no output behind.
    QVERIFY(!QFile::exists(out));

    // Cleared so that the text checked next comes from the second call.
    error.clear();
    QVERIFY(!quillmere::insertPdfPages(base, path(QStringLiteral("missing.pdf")), 0, out, &error));
    QVERIFY2(error.contains(QStringLiteral("missing.pdf")), qPrintable(error));

    // Writing over an input would destroy it while it is read.
    QVERIFY(!quillmere::insertPdfPages(base, base, 0, base, &error));
    // The base still has its one page after the refusal.
    QCOMPARE(quillmere::pdfPageCount(base, &error), 1);
}

void MeasuredValuesPdfWriterTest::reportsUnwritableFile()
{
    QString page;
    const auto handler = convertGenerated(2, 10, &page);
    QVERIFY(handler);
    // A missing folder makes the write fail for root as well, whereas a file without write
    // permission would not.
    const QString pdf = path(QStringLiteral("no-such-folder/table.pdf"));
    const MeasuredValuesPrintResult result = draw(*handler, MeasuredValuesPrintOptions(), pdf);
    QVERIFY(!result.ok);
    QVERIFY2(result.errorMessage.contains(pdf), qPrintable(result.errorMessage));
}

/// Guards the drawn pages' place in the default PDF: after the sections before them, each part on
/// pages of its own.
void MeasuredValuesPdfWriterTest::cliPutsDrawnPagesInPlace()
{
    ReportGeneratorOptions generator;
    generator.channels = 3;
    generator.rows = 90;
    // With screenshots a section follows the table, and its first page marks where the drawn pages
    // end.
    generator.screenshots = 2;
    const QString report = path(QStringLiteral("cli.kvxml"));
    {
        QFile out(report);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(ReportGenerator(generator).write(&out));
    }
    const QString pdf = path(QStringLiteral("cli.pdf"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    if (runsAsRoot())
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    int exitCode = -1;
    // Without the switch for the engine's table, the tool draws the measured values itself.
    runTool(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-report"),
            {QStringLiteral("pdf"), report, QStringLiteral("-o"), pdf,
             QStringLiteral("--orientation"), QStringLiteral("landscape")},
            &exitCode, environment);
    QCOMPARE(exitCode, 0);

    const std::vector<PageWords> pages = wordsOf(pdf);
    // The index has to be below the number of pages, which every caller checks first. A page
    // without words gives an empty string.
    const auto firstLine = [&](std::size_t page) {
        const std::vector<Line> lines = linesOf(pages[page]);
        return lines.empty() ? QString() : joined(lines.front());
    };
    QVERIFY(pages.size() > 3);
    QCOMPARE(firstLine(0), QStringLiteral("PD Measurement Report"));
    // The table starts on the first page whose top line is exactly the caption. It cannot be page
    // 0, which starts with the report's heading.
    std::size_t drawnStart = 0;
    while (drawnStart < pages.size() && firstLine(drawnStart) != QLatin1String("Measured Values"))
        ++drawnStart;
    QVERIFY2(drawnStart > 0 && drawnStart < pages.size(), "no page starts with the table");
    // Everything up to the page starting with the screenshots counts as the table, including pages
    // that may repeat the caption.
    std::size_t after = drawnStart + 1;
    while (after < pages.size() && firstLine(after) != QLatin1String("Screenshots"))
        ++after;
    QVERIFY2(after < pages.size(), "no page starts with the screenshots");
    int rows = 0;
    for (std::size_t page = drawnStart; page < after; ++page) {
        for (const Line &line : linesOf(pages[page]))
            rows += isBodyLine(line) ? 1 : 0;
    }
    // Exactly the generated number, so no row is lost and none is printed twice.
    QCOMPARE(rows, 90);
    // The pages before hold no table caption of their own.
    for (std::size_t page = 0; page < drawnStart; ++page) {
        for (const Line &line : linesOf(pages[page]))
            QVERIFY(joined(line) != QLatin1String("Measured Values"));
    }
}

/// Guards the page printed around the drawn table: its measured-values table keeps caption and
/// header but no rows, so that it does not grow with them; the engine's print page has them.
void MeasuredValuesPdfWriterTest::printFrameHoldsNoRows()
{
    // Cuts out the table from its opening tag up to, but without, its closing tag; the string is
    // empty if either is missing.
    const auto dataTable = [](const QString &page) {
        const int start = page.indexOf(QLatin1String("<table id=\"data\""));
        const int end = page.indexOf(QLatin1String("</table>"), start);
        return start < 0 || end < 0 ? QString() : page.mid(start, end - start);
    };
    // The start of a body row: its first cell begins with the plus sign of the time.
    const QLatin1String rowStart("<tr><td><div>+");
    QString page;
    QVERIFY(convertGenerated(2, 30, &page, false, ReportConverter::PageMode::Print));
    // Finding all 30 rows on the engine's page shows that the pattern fits, so that the count of 0
    // below means something.
    QCOMPARE(dataTable(page).count(rowStart), 30);

    QString small;
    QString large;
    QVERIFY(convertGenerated(2, 30, &small, false, ReportConverter::PageMode::PrintFrame));
    QVERIFY(convertGenerated(2, 300, &large, false, ReportConverter::PageMode::PrintFrame));
    const QString frame = dataTable(small);
    // An empty string would also hold no rows and equal another empty one; caption and header show
    // that the table was found.
    QVERIFY(frame.contains(QLatin1String("Measured Values")));
    QVERIFY(frame.contains(QLatin1String("<thead class=\"dataValues\">")));
    QCOMPARE(frame.count(rowStart), 0);
    // Reports with 30 and 300 rows have to give the same table, character for character.
    QCOMPARE(dataTable(large), frame);
    // Neither the screen's worker nor its records.
    QVERIFY(!small.contains(QLatin1String("recordsUrl")));
}

// The class is declared in a source file, so the moc output with its meta-object has to be
// included below.
QTEST_MAIN(MeasuredValuesPdfWriterTest)
#include "tst_measuredvaluespdfwriter.moc"
