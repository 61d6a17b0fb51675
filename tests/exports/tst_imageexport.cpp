// Screenshot export: real report files through the real reader, then the PNG files that the
// export writes and their names.
#include "convertersupport.h"
#include "reportconverterhandler.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The folder macro is a string literal that the compiler joins to "/exports/", so the build has to
// define it. fixture("image1.png") gives the test data folder plus /exports/image1.png.
QString fixture(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/exports/") + name;
}

// A file that cannot be opened gives an empty array, just as an empty file does. The tests
// therefore check the folder listing or the export result as well as the bytes.
QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// image(6) reads exports/image6.png. The numbers in the expected tables below refer to these
// files.
QByteArray image(int number)
{
    return fileContent(fixture(QStringLiteral("image%1.png").arg(number)));
}

using ConverterSupport::convert;
using ExportResult = ConverterSupport::RequestResult;

// Starts the export through the handler's slot and hands back how many completion signals came and
// the flag they carried. The lambda holds its arguments by reference, so it must not outlive this
// call.
ExportResult exportImages(ReportConverter::Handler &handler, const QString &baseName,
                          const QString &folder)
{
    return ConverterSupport::spyRequest(handler, &ReportConverter::Handler::imageExportComplete,
                                        [&] { handler.onExportImagesTo(baseName, folder); });
}

// Lists everything in the folder, including hidden files, subfolders and broken links, so that any
// stray output shows up in a comparison.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // QStringList::sort() orders by code unit, which is also the key order of a QMap with QString
    // keys. That lets fileNames() compare this list with expected.keys() directly.
    names.sort();
    return names;
}

using ExpectedFiles = QMap<QString, int>; // file name -> number of the image fixture

} // namespace

// Lets QTest carry the map in a data column. The macro has to stand outside the unnamed namespace,
// and the alias is needed because the comma in QMap<QString, int> would split the macro argument.
Q_DECLARE_METATYPE(ExpectedFiles)

class TestImageExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // QTest pairs the slots by name: it calls fileNames_data() first and then fileNames() once for
    // each row. Both slots have to be renamed together.
    void fileNames_data();
    void fileNames();
    /// Texts from the report could place files outside the chosen folder.
    void baseNameIsMadeSafe_data();
    void baseNameIsMadeSafe();
    void channelMissingFromDevicesIsNotAdded();
    void noScreenshots_data();
    void noScreenshots();
    void overwritesExistingFile();
    /// A file that could not be written used to be skipped silently with a true result.
    void failuresAreReported_data();
    void failuresAreReported();
    void missingFolderIsReported();
};

void TestImageExport::initTestCase()
{
    // Installed before any test runs, because later tests announce the warnings they expect
    // through the same guard.
    WarningGuard::install();
    // A fixed default locale keeps number formatting independent of the machine, for instance 0.3
    // and not 0,3.
    QLocale::setDefault(QLocale(QLocale::English));
}

// Each row names a report, a base name and the complete set of files the export must leave. A
// timestamp is written with six significant digits: 3723.5 fits whole, while values from a million
// on take the exponent form, as in 1.23457e+06. Image 4 is absent from the times row because image
// 5 has the same file name and replaces it.
void TestImageExport::fileNames_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<ExpectedFiles>("expected");

    // Parts that are missing leave no separator behind: at_0.9-S3 has no type. The two images at
    // 12 s differ only in their channel parts and type_prpd is common to both, so losing the
    // channel parts would make one overwrite the other.
    QTest::newRow("channel name, serial number and type parts")
        << QStringLiteral("screenshots_names.kvxml") << QStringLiteral("test")
        << ExpectedFiles {{QStringLiteral("test_screenshot-at_0.png"), 1},
                          {QStringLiteral("test_screenshot-at_12-A-1-type_prpd.png"), 2},
                          {QStringLiteral("test_screenshot-at_12-B-2-type_prpd.png"), 3},
                          {QStringLiteral("test_screenshot-at_0.3-type_scope.png"), 4},
                          {QStringLiteral("test_screenshot-at_0.9-S3.png"), 5}};
    // 100000.1 s and 100000.2 s share their first six digits: the later image wins.
    QTest::newRow("six significant digits")
        << QStringLiteral("screenshots_times.kvxml") << QStringLiteral("times")
        << ExpectedFiles {{QStringLiteral("times_screenshot-at_0.3.png"), 1},
                          {QStringLiteral("times_screenshot-at_3723.5.png"), 2},
                          {QStringLiteral("times_screenshot-at_1.23457e+06.png"), 3},
                          {QStringLiteral("times_screenshot-at_100000.png"), 5}};
    // Channel name, serial number and type are each cleaned on their own, before they are joined.
    // That is why a device name gets its underscore even in the middle of the file name, as in
    // C_x-_CON, while LPT1x is no device name and stays as it is.
    QTest::newRow("hostile channel names, serial numbers and types")
        << QStringLiteral("screenshots_hostile.kvxml") << QStringLiteral("rep")
        << ExpectedFiles {
               {QStringLiteral("rep_screenshot-at_1-__-______evil-type____up.png"), 1},
               {QStringLiteral("rep_screenshot-at_2-a_b-c_d-type_a_b.png"), 2},
               {QStringLiteral("rep_screenshot-at_3-C_x-_CON-type_prpd.png"), 3},
               {QStringLiteral("rep_screenshot-at_4-tab_lf_end-_nul.txt-type__CON.png"), 4},
               {QStringLiteral("rep_screenshot-at_5-______-_COM1-type__aux.png"), 5},
               {QString::fromUtf8("rep_screenshot-at_6-\u00dcn\u00efcode "
                                  "name-LPT1x-type_ok type.png"),
                6}};
}

void TestImageExport::fileNames()
{
    QFETCH(QString, report);
    QFETCH(QString, baseName);
    QFETCH(ExpectedFiles, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The export goes one level below the temporary folder, so that a name which climbs out with
    // ".." lands in root, where the test can see it.
    const QString folder = root.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(folder));

    ReportConverter::Handler handler;
    // The export works on what the handler kept from the last conversion, so the conversion has to
    // come first and succeed.
    QVERIFY(convert(handler, fixture(report)).succeeded());
    const ExportResult result = exportImages(handler, baseName, folder);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);

    // Only "out" may be in the parent folder: no file has left the chosen one.
    QCOMPARE(entries(root.path()), QStringList {QStringLiteral("out")});
    // The full listing is compared, so an extra file fails the test as well as a missing one. The
    // bytes are checked afterwards and must equal the fixture exactly, without re-encoding.
    QCOMPARE(entries(folder), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(fileContent(QDir(folder).filePath(it.key())) == image(it.value()),
                 qPrintable(it.key()));
}

void TestImageExport::baseNameIsMadeSafe_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("expectedName");

    // The report of this test has one screenshot at time 0 without channel or type, so whatever
    // stands before this tail comes from the base name alone.
    const QString rest = QStringLiteral("_screenshot-at_0.png");
    QTest::newRow("plain") << QStringLiteral("report") << QStringLiteral("report") + rest;
    // Each of the two dots becomes an underscore. The next row adds one for the slash, so "../x"
    // turns into "___x".
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("__") + rest;
    QTest::newRow("parent path") << QStringLiteral("../x") << QStringLiteral("___x") + rest;
    QTest::newRow("absolute path") << QStringLiteral("/tmp/x") << QStringLiteral("_tmp_x") + rest;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a_b") + rest;
    QTest::newRow("drive colon") << QStringLiteral("C:report") << QStringLiteral("C_report") + rest;
    // Windows reserves such names whatever their case or extension, so they get a leading
    // underscore instead of a replaced character. The match covers the whole name up to the first
    // dot: com1.old is changed, CONSOLE is not.
    QTest::newRow("device name") << QStringLiteral("CON") << QStringLiteral("_CON") + rest;
    QTest::newRow("device name, lower case with extension")
        << QStringLiteral("com1.old") << QStringLiteral("_com1.old") + rest;
    // Windows also counts the superscript digits 1 to 3 as port numbers.
    QTest::newRow("device name with superscript digit")
        << QString::fromUtf8("LPT\u00b9") << QString::fromUtf8("_LPT\u00b9") + rest;
    QTest::newRow("longer name that starts like a device")
        << QStringLiteral("CONSOLE") << QStringLiteral("CONSOLE") + rest;
    // The literal is split because a hex escape takes every hex digit that follows: "\x01b" in one
    // piece would be a single character.
    QTest::newRow("control characters") << QStringLiteral("a\x01"
                                                          "b\x1f"
                                                          "c\x7f")
                                        << QStringLiteral("a_b_c_") + rest;
    // The NUL becomes an underscore like other control characters and must not cut the name off
    // after "a".
    QTest::newRow("NUL character")
        << (QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QStringLiteral("a_b") + rest;
    // One underscore for each character: six in, six out.
    QTest::newRow("characters Windows rejects")
        << QStringLiteral("<>\"|?*") << QStringLiteral("______") + rest;
    // A dot is replaced only as part of "..", so the one in v1.2 survives, as do the space and the
    // umlaut.
    QTest::newRow("single dots, spaces and non-ASCII kept")
        << QString::fromUtf8("Pr\u00fcfung v1.2") << QString::fromUtf8("Pr\u00fcfung v1.2") + rest;
}

void TestImageExport::baseNameIsMadeSafe()
{
    QFETCH(QString, baseName);
    QFETCH(QString, expectedName);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(folder));

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("screenshot_single.kvxml"))).succeeded());
    const ExportResult result = exportImages(handler, baseName, folder);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    QCOMPARE(entries(root.path()), QStringList {QStringLiteral("out")});
    // Exactly one file with the expected name, so the unchanged name cannot have been written
    // beside it.
    QCOMPARE(entries(folder), QStringList {expectedName});
    QCOMPARE(fileContent(QDir(folder).filePath(expectedName)), image(6));
}

// Guards against a lookup that inserts, such as operator[] on a std::map: exporting a screenshot
// of an unknown channel would then add an empty channel 9 and raise the size from 3 to 4.
void TestImageExport::channelMissingFromDevicesIsNotAdded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("screenshots_names.kvxml"))).succeeded());
    // Precondition: the channel must be absent before the export, or the same check afterwards
    // would prove nothing.
    QCOMPARE(handler.devices().count(9), std::size_t(0));
    QVERIFY(exportImages(handler, QStringLiteral("test"), folder.path()).result);
    QCOMPARE(handler.devices().count(9), std::size_t(0));
    QCOMPARE(handler.devices().size(), std::size_t(3));
}

void TestImageExport::noScreenshots_data()
{
    QTest::addColumn<QString>("report");

    QTest::newRow("before any conversion") << QString();
    QTest::newRow("report without screenshots") << QStringLiteral("csv_basic.kvxml");
}

// Having nothing to export counts as success: one completion signal with true, and no file in the
// folder.
void TestImageExport::noScreenshots()
{
    QFETCH(QString, report);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ReportConverter::Handler handler;
    // The first row exports from a handler that has not converted anything yet.
    if (!report.isEmpty())
        QVERIFY(convert(handler, fixture(report)).succeeded());
    const ExportResult result = exportImages(handler, QStringLiteral("test"), folder.path());
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestImageExport::overwritesExistingFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = QDir(folder.path()).filePath(QStringLiteral("test_screenshot-at_0.png"));
    {
        // The inner block closes the file, so its 5000 bytes are on disk before the export starts.
        // If the export did not truncate, the rest of them would remain behind a shorter image.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("screenshot_single.kvxml"))).succeeded());
    QVERIFY(exportImages(handler, QStringLiteral("test"), folder.path()).result);
    QCOMPARE(fileContent(target), image(6));
}

void TestImageExport::failuresAreReported_data()
{
    QTest::addColumn<bool>("writeFails");

    QTest::newRow("file cannot be opened") << false;
    QTest::newRow("write fails after opening") << true;
}

// Blocks the file of image 2 in one of two ways and expects one warning, a false result and the
// other images on disk.
void TestImageExport::failuresAreReported()
{
    QFETCH(bool, writeFails);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QString blocked = QStringLiteral("test_screenshot-at_12-A-1-type_prpd.png");
    if (writeFails) {
        // Skips only the row that needs the device; the other row works without it.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        // Linux lets /dev/full be opened for writing but fails each write with "no space left".
        // The link therefore passes the opening step and breaks at the data.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.filePath(blocked)));
    } else {
        // A folder with the name of the image makes opening it for writing fail.
        QVERIFY(dir.mkdir(blocked));
    }

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("screenshots_names.kvxml"))).succeeded());
    // The expectation has to be set before the export that prints the warning. The path is escaped
    // because its dots would match any character, and the pattern leaves the end open since the
    // system's reason differs between the two rows.
    WarningGuard::expect(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^cannot open image file \"%1\"")
                               .arg(QRegularExpression::escape(dir.filePath(blocked)))));
    const ExportResult result = exportImages(handler, QStringLiteral("test"), folder.path());
    QCOMPARE(result.signalCount, 1);
    // One failed image makes the whole export report false, although the loop goes on to the
    // remaining ones.
    QCOMPARE(result.result, false);
    // The other images are still written.
    QCOMPARE(fileContent(dir.filePath(QStringLiteral("test_screenshot-at_0.png"))), image(1));
    QCOMPARE(fileContent(dir.filePath(QStringLiteral("test_screenshot-at_12-B-2-type_prpd.png"))),
             image(3));
    QCOMPARE(fileContent(dir.filePath(QStringLiteral("test_screenshot-at_0.9-S3.png"))), image(5));
}

// The export does not create the target folder: every image fails to open, the result is false and
// root is still empty at the end.
void TestImageExport::missingFolderIsReported()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("missing"));
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("screenshots_names.kvxml"))).succeeded());
    // Every image of the report is refused.
    for (const char *name :
         {"test_screenshot-at_0.png", "test_screenshot-at_0.3-type_scope.png",
          "test_screenshot-at_0.9-S3.png", "test_screenshot-at_12-A-1-type_prpd.png",
          "test_screenshot-at_12-B-2-type_prpd.png"}) {
        // One expectation for each of the five images. Both values go into a single arg() call,
        // which replaces them in one pass, so a percent sign in the folder name cannot be taken
        // for a placeholder.
        WarningGuard::expect(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^cannot open image file "
                                              "\"%1/%2\" \"No such file or directory\"$")
                                   .arg(QRegularExpression::escape(folder),
                                        QRegularExpression::escape(QLatin1String(name)))));
    }
    const ExportResult result = exportImages(handler, QStringLiteral("test"), folder);
    QCOMPARE(result.signalCount, 1);
    QCOMPARE(result.result, false);
    QVERIFY(entries(root.path()).isEmpty());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestImageExport)
#include "tst_imageexport.moc"
