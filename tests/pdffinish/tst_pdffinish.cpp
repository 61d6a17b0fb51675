// The finishing step of the printed report: footers, document information, outline, character
// maps and the file it writes, read back with poppler-qt5 and pdftotext.
#include "pdffinisher.h"
#include "tounicoderepair.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <poppler-qt5.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The defaults describe a run that never came to an end. exitCode tells something only when
// finished is true, so the tests check both before they read the output.
struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects its output. The call blocks for at most two minutes.
// QProcess takes in the output while it waits, so a talkative child does not stall on a full pipe.
ToolRun runProgram(const QString &program, const QStringList &arguments, const QString &config)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tests pass their own temporary folder here, which keeps the settings of the user who runs
    // them out of the result.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Chromium, which Qt WebEngine is built on, refuses to start as root while its sandbox is on.
    // Without this the program could not print in a container that runs as root.
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    // The wait fails on a timeout and also when the program could not be started. A crash ends the
    // wait normally, so the exit status has to be asked as well. A child still running after the
    // timeout is killed when process is destroyed.
    run.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString toolPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_BINARY_DIR "/bin/") + name;
}

QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

/// A PDF of pages of \a sizes (in points), each with a line of text naming it.
bool drawPdf(const QString &path, const QList<QSizeF> &sizes, const QString &label)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, so the text position below uses the same
    // unit as the page sizes.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The painter begins the first page, so its size must be set before the painter exists. The
    // list must hold at least one size.
    writer.setPageSize(QPageSize(sizes.first(), QPageSize::Point));
    QPainter painter(&writer);
    for (int index = 0; index < sizes.size(); ++index) {
        if (index > 0) {
            // A page size takes effect with the next page. Set after newPage(), it would come one
            // page late.
            writer.setPageSize(QPageSize(sizes.at(index), QPageSize::Point));
            writer.newPage();
        }
        // Pages count from 1: index 0 with the label "report" gives "report page 1". The
        // lower-case "page" matters, because the footer tests search for "Page " with a capital.
        painter.drawText(QPointF(50, 80), QStringLiteral("%1 page %2").arg(label).arg(index + 1));
    }
    // If the file could not be opened for writing, the painter never became active and end()
    // returns false. That is how an unwritable path reaches the caller.
    return painter.end();
}

std::unique_ptr<Poppler::Document> openPdf(const QString &path)
{
    // Poppler hands over ownership of the document and returns null for a file it cannot open, so
    // callers check the pointer first.
    return std::unique_ptr<Poppler::Document>(Poppler::Document::load(path));
}

// The list has one entry per page, and a page that cannot be loaded counts as an empty string.
// Index i therefore stays page i + 1, which outline() relies on.
QStringList pageTexts(Poppler::Document &document)
{
    QStringList texts;
    for (int index = 0; index < document.numPages(); ++index) {
        std::unique_ptr<Poppler::Page> page(document.page(index));
        // A null rectangle asks Poppler for the text of the whole page.
        texts << (page ? page->text(QRectF()) : QString());
    }
    return texts;
}

// Returns only the permission bits: a regular file with st_mode 0100644 gives 0644. The -1 for a
// missing file cannot be mistaken for a mode.
int fileMode(const QString &path)
{
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

int normalFileMode()
{
    // The mask can only be read by setting another one. It belongs to the whole process, so the
    // next line puts it back at once. With a mask of 022 the result is 0666 & ~022 = 0644, the
    // mode a newly created file normally gets.
    const mode_t mask = umask(0);
    umask(mask);
    return int(0666 & ~mask);
}

// A file that cannot be opened reads as empty, so comparing with non-empty contents also fails
// when the file is gone.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The common starting point of the tests, which change single fields on their own copy. The footer
// and incomplete switches keep their defaults, and footerAndInformation() expects these to mean a
// footer and no mark. The values are searched for literally in the finished pages.
PdfFinishOptions identity()
{
    PdfFinishOptions options;
    options.title = QStringLiteral("PD Measurement Report");
    options.orderNumber = QStringLiteral("PO-17");
    options.specimen = QStringLiteral("Bushing A");
    options.testDate = QStringLiteral("2025-08-11");
    options.operatorName = QStringLiteral("S. Brandt");
    options.language = QStringLiteral("en");
    return options;
}

/// The lines of \a text that hold Kangxi or CJK radicals.
QString linesWithRadicals(const QString &text)
{
    QStringList found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        for (const QChar c : line) {
            // The range joins two neighbouring blocks, the CJK Radicals Supplement from U+2E80 and
            // the Kangxi Radicals up to U+2FDF. Both lie in the basic plane, so looking at single
            // QChars is enough.
            if (c.unicode() >= 0x2e80 && c.unicode() <= 0x2fdf) {
                // Radicals look like the ordinary ideographs, so the code is added to make a
                // failure readable, for example "(U+2f42)". The break reports a line once, with
                // its first radical.
                found << line + QStringLiteral(" (U+%1)").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                break;
            }
        }
    }
    return found.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test calls the private slots in the order declared, initTestCase() first, and runs a test
// once for each row of its _data function. The earlier tests call the finisher or the map repair
// directly on small inputs, while the last two start the built program on the sample report. All
// share one work folder, where rows reuse file names and overwrite them.
class TestPdfFinish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void footerAndInformation();
    void footerOffAndIncomplete_data();
    void footerOffAndIncomplete();
    void identityFitsTheFoot_data();
    void identityFitsTheFoot();
    void pagesOfSeveralPdfs();
    void failureLeavesTheTargetAlone_data();
    void failureLeavesTheTargetAlone();
    void repairsRadicalsInCharacterMaps_data();
    void repairsRadicalsInCharacterMaps();
    void outlineOpensEachSectionsPage_data();
    void outlineOpensEachSectionsPage();
    void cjkTextIsExtractable_data();
    void cjkTextIsExtractable();

private:
    QString work(const QString &name) const { return m_work.filePath(name); }
    /// The section titles of \a document's outline with the texts of the pages they open.
    QList<QPair<QString, QString>> outline(Poppler::Document &document) const;

    // Both folders are removed with their contents when the test object is destroyed. m_config
    // serves as the configuration home of the programs started.
    QTemporaryDir m_work;
    QTemporaryDir m_config;
};

void TestPdfFinish::initTestCase()
{
    WarningGuard::installForWebEngine();
    QVERIFY(m_work.isValid());
    QVERIFY(m_config.isValid());
    // A failure here keeps the tests from running. A program that was not built thus shows up as
    // such, not as a failed start in the last two tests.
    QVERIFY(QFile::exists(toolPath(QStringLiteral("quillmere-report"))));
}

void TestPdfFinish::footerAndInformation()
{
    const QString printed = work(QStringLiteral("printed.pdf"));
    const QSizeF a4(595, 842);
    // The turned third page checks that the footer follows the size of each page and not that of
    // the first.
    QVERIFY(drawPdf(printed, {a4, a4, a4.transposed()}, QStringLiteral("report")));
    const QString target = work(QStringLiteral("finished.pdf"));
    QString error;
    QVERIFY2(finishReportPdf(printed, identity(), target, &error), qPrintable(error));

    const auto document = openPdf(target);
    QVERIFY(document);
    QCOMPARE(document->numPages(), 3);
    const QStringList texts = pageTexts(*document);
    for (int index = 0; index < 3; ++index) {
        const QString &text = texts.at(index);
        // The printed content stays, the footer is laid over it.
        QVERIFY2(text.contains(QStringLiteral("report page %1").arg(index + 1)), qPrintable(text));
        // Both numbers come from the finisher: the second page must read "Page 2 of 3".
        QVERIFY2(text.contains(QStringLiteral("Page %1 of 3").arg(index + 1)), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Order No.: PO-17")));
        QVERIFY(text.contains(QLatin1String("Specimen No. and Type: Bushing A")));
        QVERIFY(text.contains(QLatin1String("Test Date: 2025-08-11")));
        QVERIFY(!text.contains(QLatin1String("Incomplete report")));
    }
    // The landscape page keeps its size.
    std::unique_ptr<Poppler::Page> last(document->page(2));
    QCOMPARE(last->pageSizeF().toSize(), QSize(842, 595));

    QCOMPARE(document->info(QStringLiteral("Title")),
             QStringLiteral("PD Measurement Report \u2013 PO-17"));
    QCOMPARE(document->info(QStringLiteral("Author")), QStringLiteral("S. Brandt"));
    QVERIFY(document->info(QStringLiteral("Subject")).contains(QLatin1String("Bushing A")));
    // Only the beginning is compared, so whatever follows the name may change without breaking the
    // test.
    QVERIFY(document->info(QStringLiteral("Creator"))
                .startsWith(QLatin1String("Quillmere Report Viewer ")));
    QVERIFY(document->info(QStringLiteral("Producer")).contains(QLatin1String("qpdf")));
    // The pages from drawPdf() hold a line of text and no sections, so no outline may be made up
    // for them.
    QVERIFY(document->outline().isEmpty());
    /// Guards against the engine's private file mode (0600) on the finished file.
    QCOMPARE(fileMode(target), normalFileMode());
}

// Footer and incomplete mark must work independently. The fourth combination, footer without mark,
// is what footerAndInformation() checks.
void TestPdfFinish::footerOffAndIncomplete_data()
{
    QTest::addColumn<bool>("pageFooter");
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("footer off") << false << false;
    QTest::newRow("incomplete with footer") << true << true;
    QTest::newRow("incomplete without footer") << false << true;
}

void TestPdfFinish::footerOffAndIncomplete()
{
    QFETCH(bool, pageFooter);
    QFETCH(bool, incomplete);
    const QString printed = work(QStringLiteral("two.pdf"));
    QVERIFY(drawPdf(printed, {QSizeF(612, 792), QSizeF(612, 792)}, QStringLiteral("letter")));
    PdfFinishOptions options = identity();
    options.pageFooter = pageFooter;
    options.incomplete = incomplete;
    const QString target = work(QStringLiteral("marked.pdf"));
    QString error;
    QVERIFY2(finishReportPdf(printed, options, target, &error), qPrintable(error));
    const auto document = openPdf(target);
    QVERIFY(document);
    for (const QString &text : pageTexts(*document)) {
        // The comparison is case-sensitive, so the drawn "letter page 1" does not match and "Page
        // " can only come from the footer.
        QCOMPARE(text.contains(QLatin1String("Page ")), pageFooter);
        QCOMPARE(text.contains(QLatin1String("PO-17")), pageFooter);
        QCOMPARE(text.contains(QLatin1String("Incomplete report")), incomplete);
    }
    // The document information is there without the footer too.
    QCOMPARE(document->info(QStringLiteral("Author")), QStringLiteral("S. Brandt"));
}

void TestPdfFinish::identityFitsTheFoot_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("specimen");
    QTest::addColumn<bool>("whole");
    const QString usual = QStringLiteral("Power transformer 40 MVA, SN 2210-447");
    QTest::newRow("English") << QStringLiteral("en") << usual << true;
    QTest::newRow("German") << QStringLiteral("de") << usual << true;
    QTest::newRow("Japanese") << QStringLiteral("ja") << usual << true;
    QTest::newRow("Chinese") << QStringLiteral("zh") << usual << true;
    // The specimen grows to 40 times 12 characters plus "END", 483 in all. This row expects a cut,
    // which proves that the search for the last part can fail.
    QTest::newRow("too long for two lines")
        << QStringLiteral("ja")
        << QStringLiteral("Transformer ").repeated(40) + QStringLiteral("END") << false;
}

/// Guards against an identity cut although it fits the foot of the page: the footer is
/// measured at the PDF's resolution, not the screen's.
void TestPdfFinish::identityFitsTheFoot()
{
    QFETCH(QString, language);
    QFETCH(QString, specimen);
    QFETCH(bool, whole);
    const QString printed = work(QStringLiteral("a4.pdf"));
    QVERIFY(drawPdf(printed, {QSizeF(595, 842)}, QStringLiteral("page")));
    PdfFinishOptions options = identity();
    options.language = language;
    options.specimen = specimen;
    // The identity's last part, in letters only: the test looks for it whole.
    options.testDate = QStringLiteral("Midsummer");
    const QString target = work(QStringLiteral("identity.pdf"));
    QString error;
    QVERIFY2(finishReportPdf(printed, options, target, &error), qPrintable(error));
    const auto document = openPdf(target);
    QVERIFY(document);
    // The check below works in both directions: the usual rows must keep the last part, and the
    // overlong row must lose it.
    const QString text = pageTexts(*document).constFirst();
    // A cut identity ends before its last part.
    QVERIFY2(text.contains(QLatin1String("Midsummer")) == whole, qPrintable(text));
}

// Uses the overload that takes a list. The pages must follow the order of the list and be numbered
// across the files: with 2 + 1 pages, the one drawn as "closing page 1" gets the footer "Page 3 of
// 3".
void TestPdfFinish::pagesOfSeveralPdfs()
{
    const QString first = work(QStringLiteral("first.pdf"));
    const QString second = work(QStringLiteral("second.pdf"));
    QVERIFY(drawPdf(first, {QSizeF(595, 842), QSizeF(595, 842)}, QStringLiteral("opening")));
    QVERIFY(drawPdf(second, {QSizeF(842, 595)}, QStringLiteral("closing")));
    const QString target = work(QStringLiteral("joined.pdf"));
    QString error;
    QVERIFY2(finishReportPdf(QStringList {first, second}, identity(), target, &error),
             qPrintable(error));
    const auto document = openPdf(target);
    QVERIFY(document);
    const QStringList texts = pageTexts(*document);
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts.at(1).contains(QLatin1String("opening page 2")));
    QVERIFY(texts.at(2).contains(QLatin1String("closing page 1")));
    QVERIFY(texts.at(2).contains(QLatin1String("Page 3 of 3")));
}

// The column named holds the path the error must mention, which is the file at fault: the source
// in the first two rows, the target in the third.
void TestPdfFinish::failureLeavesTheTargetAlone_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing printed file")
        << QStringLiteral("absent.pdf") << QStringLiteral("kept.pdf")
        << QStringLiteral("absent.pdf");
    QTest::newRow("printed file is no PDF")
        << QStringLiteral("garbage.pdf") << QStringLiteral("kept.pdf")
        << QStringLiteral("garbage.pdf");
    // The source is a good PDF here, so only the target can make the finish fail.
    QTest::newRow("missing target folder")
        << QStringLiteral("good.pdf") << QStringLiteral("no/such/folder/out.pdf")
        << QStringLiteral("no/such/folder/out.pdf");
}

/// Guards against a failed finish that leaves a damaged or empty file in the target's place.
void TestPdfFinish::failureLeavesTheTargetAlone()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, named);
    {
        // The block closes the file, which flushes it to disk before the finisher reads it. The
        // same holds for kept.pdf below.
        QFile garbage(work(QStringLiteral("garbage.pdf")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The text begins as a PDF does but has no objects behind it, so looking at the first
        // bytes alone would not reject it.
        garbage.write("%PDF-1.4 this is not a PDF file\n");
    }
    QVERIFY(drawPdf(work(QStringLiteral("good.pdf")), {QSizeF(595, 842)}, QStringLiteral("good")));
    {
        QFile kept(work(QStringLiteral("kept.pdf")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("old contents");
    }
    QString error;
    QVERIFY(!finishReportPdf(work(source), identity(), work(target), &error));
    QVERIFY2(error.contains(work(named)), qPrintable(error));
    QCOMPARE(readAll(work(QStringLiteral("kept.pdf"))), QByteArray("old contents"));
    // The pattern also matches names that continue after "kept.pdf", so a temporary file left
    // beside the target would raise the count above 1.
    QCOMPARE(QDir(m_work.path()).entryList({QStringLiteral("kept.pdf*")}, QDir::Files).size(), 1);
}

void TestPdfFinish::repairsRadicalsInCharacterMaps_data()
{
    QTest::addColumn<QByteArray>("cmap");
    QTest::addColumn<QByteArray>("expected");
    // The header declares two-byte character codes, as used by the entries of the rows.
    const QByteArray head = "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // Only the radical is replaced, 2F00 by 4E00. The entry beside it is already an ordinary
    // ideograph and must come through unchanged.
    QTest::newRow("bfchar Kangxi radical one")
        << head + "2 beginbfchar\n<0003> <2F00>\n<0004> <822C>\nendbfchar\n"
        << head + "2 beginbfchar\n<0003> <4E00>\n<0004> <822C>\nendbfchar\n";
    // An array gives each code its own target, so single items can be swapped in place: 2F42
    // becomes 6587 and 2F47 becomes 65E5.
    QTest::newRow("bfrange array with radicals")
        << head + "1 beginbfrange\n<0001> <0003> [<6CE8> <2F42> <2F47>]\nendbfrange\n"
        << head + "1 beginbfrange\n<0001> <0003> [<6CE8> <6587> <65E5>]\nendbfrange\n";
    // A range with one start value counts upwards: code 0010 means 2EFF and 0011 means 2F00. Once
    // 2F00 becomes 4E00 the targets are no longer consecutive, so the range has to be written as
    // an array.
    QTest::newRow("bfrange counting through a radical")
        << head + "1 beginbfrange\n<0010> <0011> <2EFF>\nendbfrange\n"
        << head + "1 beginbfrange\n<0010> <0011> [<2EFF> <4E00>]\nendbfrange\n";
    QTest::newRow("simplified radical of the supplement")
        << head + "1 beginbfchar\n<0005> <2ED3>\nendbfchar\n"
        << head + "1 beginbfchar\n<0005> <957F>\nendbfchar\n";
    // The left value is a character code of the font and not Unicode. Replacing it would attach
    // the text to another glyph.
    QTest::newRow("a source code in the radical block stays")
        << head + "1 beginbfchar\n<2F00> <0041>\nendbfchar\n"
        << head + "1 beginbfchar\n<2F00> <0041>\nendbfchar\n";
    // A range without radicals must keep its short form and not be spelled out as an array.
    QTest::newRow("Latin text stays")
        << head + "1 beginbfrange\n<0001> <0005> <0041>\nendbfrange\n"
        << head + "1 beginbfrange\n<0001> <0005> <0041>\nendbfrange\n";
}

void TestPdfFinish::repairsRadicalsInCharacterMaps()
{
    QFETCH(QByteArray, cmap);
    QFETCH(QByteArray, expected);
    bool changed = false;
    QCOMPARE(repairToUnicodeMap(cmap, &changed), expected);
    // The flag must be set exactly when the bytes differ, so the rows that stay as they are also
    // check that no change is reported.
    QCOMPARE(changed, cmap != expected);
}

QList<QPair<QString, QString>> TestPdfFinish::outline(Poppler::Document &document) const
{
    QList<QPair<QString, QString>> entries;
    const QStringList texts = pageTexts(document);
    // Walks the top level of the outline only and does not descend into child items.
    for (const Poppler::OutlineItem &item : document.outline()) {
        const QSharedPointer<const Poppler::LinkDestination> destination = item.destination();
        // Poppler counts pages from 1, so 0 stands for an entry without a destination. Such an
        // entry, or one beyond the last page, gets an empty text and later fails the search for
        // its title.
        const int page = destination ? destination->pageNumber() : 0;
        entries << qMakePair(item.name(),
                             page >= 1 && page <= texts.size() ? texts.at(page - 1) : QString());
    }
    return entries;
}

// The order object maps section keys to positions counted from 0, and titles lists the headings in
// the resulting order. An empty object means that no options file is passed and the default order
// applies.
void TestPdfFinish::outlineOpensEachSectionsPage_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QJsonObject>("order");
    QTest::addColumn<bool>("engineTable");
    QTest::addColumn<QStringList>("titles");
    const QStringList defaultOrder {QStringLiteral("General Information"),
                                    QStringLiteral("Calibration/Configuration"),
                                    QStringLiteral("Measured Values"),
                                    QStringLiteral("Screenshots"), QStringLiteral("Assessment")};
    QTest::newRow("default order, portrait")
        << QStringLiteral("portrait") << QJsonObject() << false << defaultOrder;
    QTest::newRow("default order, portrait, engine-printed table")
        << QStringLiteral("portrait") << QJsonObject() << true << defaultOrder;
    QTest::newRow("assessment first, landscape")
        << QStringLiteral("landscape")
        << QJsonObject {{QStringLiteral("assessment"), 0},
                        {QStringLiteral("headData"), 1},
                        {QStringLiteral("configuration"), 2},
                        {QStringLiteral("data"), 3},
                        {QStringLiteral("screenshots"), 4}}
        << false
        << QStringList {QStringLiteral("Assessment"), QStringLiteral("General Information"),
                        QStringLiteral("Calibration/Configuration"),
                        QStringLiteral("Measured Values"), QStringLiteral("Screenshots")};
    // The drawn pages come first: nothing printed before them.
    QTest::newRow("measured values first, portrait")
        << QStringLiteral("portrait")
        << QJsonObject {{QStringLiteral("data"), 0},
                        {QStringLiteral("headData"), 1},
                        {QStringLiteral("configuration"), 2},
                        {QStringLiteral("screenshots"), 3},
                        {QStringLiteral("assessment"), 4}}
        << false
        << QStringList {QStringLiteral("Measured Values"), QStringLiteral("General Information"),
                        QStringLiteral("Calibration/Configuration"), QStringLiteral("Screenshots"),
                        QStringLiteral("Assessment")};
}

void TestPdfFinish::outlineOpensEachSectionsPage()
{
    QFETCH(QString, orientation);
    QFETCH(QJsonObject, order);
    QFETCH(bool, engineTable);
    QFETCH(QStringList, titles);
    // The row's name makes the file name, so each row has its own PDF. Its spaces and commas do no
    // harm, because QProcess passes the arguments without a shell.
    const QString pdf = work(QStringLiteral("sample-%1.pdf").arg(QTest::currentDataTag()));
    QStringList arguments {QStringLiteral("pdf"),           samplePath(), QStringLiteral("-o"), pdf,
                           QStringLiteral("--orientation"), orientation};
    if (engineTable)
        arguments << QStringLiteral("--engine-measured-values");
    if (!order.isEmpty()) {
        const QString options = work(QStringLiteral("order.json"));
        QFile file(options);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject {{QStringLiteral("order"), order}}).toJson());
        // Closing writes out the buffer. Without it the program started below could find an
        // incomplete options file.
        file.close();
        arguments << QStringLiteral("--options") << options;
    }
    const ToolRun run
        = runProgram(toolPath(QStringLiteral("quillmere-report")), arguments, m_config.path());
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));

    const auto document = openPdf(pdf);
    QVERIFY(document);
    const QList<QPair<QString, QString>> entries = outline(*document);
    QStringList names;
    for (const auto &entry : entries)
        names << entry.first;
    // Comparing the whole lists checks the order and also rules out missing or additional entries.
    QCOMPARE(names, titles);
    // Each entry opens the page where its heading stands.
    // (The page text may hold ligatures: "Con\ufb01guration".)
    for (const auto &entry : entries)
        QVERIFY2(entry.second.normalized(QString::NormalizationForm_KC).contains(entry.first),
                 qPrintable(entry.first));
    // The drawn table and the section after it each start a page.
    const int table = titles.indexOf(QStringLiteral("Measured Values"));
    // The engine-printed table is exempt: only the drawn one is expected to start a page of its
    // own.
    if (!engineTable) {
        QVERIFY2(entries.at(table).second.trimmed().startsWith(entries.at(table).first),
                 qPrintable(entries.at(table).second.left(200)));
        // Keeps the index within the list should the table be the last section.
        if (table + 1 < entries.size()) {
            const QString next = entries.at(table + 1).second.trimmed();
            // The page after the table may open with the report's title instead of the section's
            // heading, so either is accepted.
            QVERIFY2(next.startsWith(entries.at(table + 1).first)
                         || next.startsWith(QLatin1String("PD Measurement Report")),
                     qPrintable(next.left(200)));
        }
    }
    // The markers are gone from the finished pages.
    QString error;
    // An empty result could also come from a file that was not read, so the error has to be empty
    // as well.
    QVERIFY(readPdfSectionMarkers(pdf, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList texts = pageTexts(*document);
    // One arg() call fills both places: a report of 7 pages must end with "Page 7 of 7".
    QVERIFY(texts.last().contains(QStringLiteral("Page %1 of %1").arg(texts.size())));
    QCOMPARE(fileMode(pdf), normalFileMode());
}

void TestPdfFinish::cjkTextIsExtractable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("fragments");
    QTest::newRow("Japanese") << QStringLiteral("ja")
                              << QStringList {QStringLiteral("一般情報"),
                                              QStringLiteral("注文番号"), QStringLiteral("試験日")};
    QTest::newRow("Chinese") << QStringLiteral("zh")
                             << QStringList {QStringLiteral("概况信息"), QStringLiteral("试验日期"),
                                             QStringLiteral("试验时长")};
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringList {QStringLiteral("Allgemeine Informationen")};
}

/// Guards against Kangxi radicals (U+2F00...) in place of the ideographs of the page's text.
void TestPdfFinish::cjkTextIsExtractable()
{
    QFETCH(QString, language);
    QFETCH(QStringList, fragments);
    // pdftotext is an outside tool, so the test is skipped rather than failed where it is not
    // installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed");
    const QString pdf = work(language + QStringLiteral(".pdf"));
    const ToolRun run = runProgram(toolPath(QStringLiteral("quillmere-report")),
                                   {QStringLiteral("--locale"), language, QStringLiteral("pdf"),
                                    samplePath(), QStringLiteral("-o"), pdf},
                                   m_config.path());
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    // The "-" sends the text to standard output, where runProgram() collects it and decodes it as
    // UTF-8.
    const ToolRun text = runProgram(pdftotext, {pdf, QStringLiteral("-")}, m_config.path());
    QVERIFY(text.finished && text.exitCode == 0);
    // A radical and its ideograph look alike but compare as different, so this check runs before
    // the fragments and names the real cause of a failed search.
    const QString radicals = linesWithRadicals(text.out);
    QVERIFY2(radicals.isEmpty(), qPrintable(radicals));
    for (const QString &fragment : qAsConst(fragments))
        QVERIFY2(text.out.contains(fragment), qPrintable(fragment));
    // The outline and the document information speak the page's language too.
    const auto document = openPdf(pdf);
    QVERIFY(document);
    // first() below needs an entry, so an empty outline must stop the test here.
    QVERIFY(!document->outline().isEmpty());
    // The first outline title must also occur in the extracted text, which would fail if the
    // outline were in another language than the pages.
    QVERIFY2(text.out.contains(document->outline().first().name()),
             qPrintable(document->outline().first().name()));
    QVERIFY(!document->info(QStringLiteral("Title")).isEmpty());
}

// Provides main() and the application object that drawing text with QPainter needs. The moc file
// is included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestPdfFinish)
#include "tst_pdffinish.moc"
