// Tests of the report view model: load state machine, derived names, zoom and settings.
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "reportviewmodel.h"
#include "signalrecorder.h"
#include "testtimeout.h"

#include "variantmapjsonserializer.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// The URL the view model shows while no report is loaded: at the start, after a failed load and
// after an unload.
const QUrl BlankPage("qrc:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html");

// Only builds the URL and does not look for the file, so tests can also use it to name reports
// that are missing.
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels/")
                               + QLatin1String(name));
}

// writableLocation() names a desktop folder even where none exists, so the folder itself is
// checked. The answer is worked out on each call and follows a changed HOME.
bool hasDesktop()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).isDir();
}

// The default folder before any report: the desktop where there is one, else the home folder.
QUrl desktop()
{
    return hasDesktop()
        ? QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        : QUrl::fromLocalFile(QDir::homePath());
}

// The stored default of an export folder: the desktop, else empty (the report's folder).
QString storedExportDefault()
{
    return hasDesktop() ? desktop().toString() : QString();
}

} // namespace

// Drives the view model without a web view: tests set a report, start loads or exports, and
// compare state, signals and the settings file. Conversions and exports finish through the event
// loop, so their results are waited for, while the state right after a call is checked without
// waiting. View models share one settings file, and one that has come and gone leaves its settings
// there; several tests therefore end a view model's scope before reading or replacing the file. Qt
// Test calls init() before every test and every data row, which removes what the previous one
// stored.
class TestReportViewModel : public QObject
{
    Q_OBJECT

private slots:
    /// A report named like its CSV export ("x.csv") used to be overwritten by the export.
    void exportOverTheReportIsRefused();
    void initTestCase();
    void init();
    void exportFolderDefault_data();
    void exportFolderDefault();
    void typedFolderIsResolved_data();
    void typedFolderIsResolved();
    void storedRelativeFolderIsNotUsed();

    void startsUnloadedOnTheBlankPage();
    void loadingAMissingFileFails();
    void secondLoadCancelsTheFirst();
    void unloadWhileGenerating();
    void channelsReachTheOptions();
    void zoomFactorRules_data();
    void zoomFactorRules();
    void setReportFileSignals();
    void derivedFileNames_data();
    void derivedFileNames();
    void screenshotBaseName_data();
    void screenshotBaseName();
    void utilities();
    void exportsReportTheirResults();

    void settingsWithOnlyOneFolder();
    void applyIgnoresFoldersOfTheWrongType();
    void resetStateRestoresDefaults();
    void settingsRoundTripThroughTheFile();
    void corruptSettingsFileKeepsDefaults_data();
    void corruptSettingsFileKeepsDefaults();

private:
    QString settingsPath() const;
    void writeSettings(const QByteArray &contents) const;
};

void TestReportViewModel::initTestCase()
{
    WarningGuard::installForWebEngine();
    // Has to come before the first view model, because the settings path is taken from the
    // standard locations.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English));
    // Stops the run at once if the test data is not in place, rather than letting the load tests
    // fail one by one.
    QVERIFY(QFile::exists(fixture("minimal-report.kvxml").toLocalFile()));
}

// Asks a short-lived view model for the path. That object also reads the settings file and leaves
// one behind, so calling this between writing a prepared file and creating the view model under
// test would use up the prepared contents.
QString TestReportViewModel::settingsPath() const
{
    ReportViewModel vm;
    return vm.settingsPath();
}

void TestReportViewModel::init()
{
    // Every test starts without a settings file (test mode keeps the user's own untouched).
    QFile::remove(settingsPath());
}

// The path is fetched first, so the helper view model inside settingsPath() is gone before the
// file is truncated and cannot overwrite the new contents. A failing QVERIFY here marks the test
// as failed but returns only from this helper.
void TestReportViewModel::writeSettings(const QByteArray &contents) const
{
    QFile file(settingsPath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk when the QFile is destroyed at the end of this function, before the
    // caller creates its view model.
    file.write(contents);
}

void TestReportViewModel::startsUnloadedOnTheBlankPage()
{
    ReportViewModel vm;
    QCOMPARE(vm.webViewUrl(), BlankPage);
    QVERIFY(!vm.reportFileLoaded());
    QVERIFY(!vm.reportGenerated());
    QVERIFY(!vm.reportBeingGenerated());
    QVERIFY(!vm.csvBeingGenerated());
    // Both success flags are true before anything has been exported; a false value therefore
    // stands for a failed export and not for one that has not run yet.
    QVERIFY(vm.csvGenerationSuccessful());
    QVERIFY(vm.imageSavingSuccessful());
    QVERIFY(!vm.hasScreenshots());
    QCOMPARE(vm.zoomFactor(), 1.0);
    QCOMPARE(vm.reportFolder(), desktop());
    QCOMPARE(vm.pdfFolder(), desktop());
    QCOMPARE(vm.csvFolder(), desktop());
    QCOMPARE(vm.imgFolder(), desktop());
    QVERIFY(!vm.enableDevTabs());
    QVERIFY(vm.optionsVM());
    // As a QObject child the options view model is deleted together with its parent.
    QCOMPARE(vm.optionsVM()->parent(), &vm);
    QVERIFY(vm.settingsPath().endsWith(QStringLiteral("/Report Viewer for TERVO Suite/rv.conf")));
    // The path must be stored in its resolved form, without steps up to a parent folder.
    QVERIFY(!vm.settingsPath().contains(QStringLiteral("/../")));
    // Shows that test mode is in effect, so the tests do not touch the real settings.
    QVERIFY(vm.settingsPath().contains(QStringLiteral(".qttest")));
}

void TestReportViewModel::loadingAMissingFileFails()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("no-such-report.kvxml"));
    QVERIFY(!vm.loadReportFile());
    QVERIFY(!vm.reportFileLoaded());
    QVERIFY(!vm.reportBeingGenerated());
    QCOMPARE(vm.webViewUrl(), BlankPage);

    // A folder exists but cannot be read as a report, so a mere check for existence would not be
    // enough to pass here.
    vm.setReportFile(QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels")));
    QVERIFY(!vm.loadReportFile());
}

/// Guards title, page and exports belonging to different reports: a load while another
/// report converts cancels that conversion, and only the last report's result counts.
void TestReportViewModel::secondLoadCancelsTheFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString second = dir.filePath(QStringLiteral("second.kvxml"));
    QFile source(fixture("minimal-report.kvxml").toLocalFile());
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray xml = source.readAll();
    // The copies differ in two places that are checked separately: the channel name shows whose
    // result reached the options, the operator's name shows whose page is in the pipe.
    xml.replace("Channel A", "Channel B").replace("Jane Tester", "Second Operator");
    QFile target(second);
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(target.write(xml), qint64(xml.size()));
    // Closing flushes the copy, so the conversion sees the complete file.
    target.close();

    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QSignalSpy generated(&vm, &ReportViewModel::reportGeneratedChanged);
    QVERIFY(vm.loadReportFile());
    QVERIFY(vm.reportFileLoaded());
    // loadReportFile() returns as soon as the conversion is started. The report already counts as
    // loaded and the page URL is already set, while the result is still pending.
    QVERIFY(vm.reportBeingGenerated());
    QCOMPARE(vm.webViewUrl(), QUrl("report:///"));
    // The QPointer turns null once the device is deleted, which is how the end of the test sees
    // that the unused page was freed.
    QPointer<QIODevice> firstPage = vm.schemeHandler()->reportDevice();
    QVERIFY(firstPage);

    // No event loop ran in between: the first conversion's answer is still to come.
    vm.setReportFile(QUrl::fromLocalFile(second));
    QVERIFY(vm.loadReportFile());
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(vm.reportBeingGenerated());
    // Each load gets a pipe of its own; with a shared one, output of the cancelled conversion
    // could end up in the second page.
    QVERIFY(vm.schemeHandler()->reportDevice() != firstPage);

    QTRY_VERIFY_WITH_TIMEOUT(vm.reportGenerated(), 30000);
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(!vm.reportBeingGenerated());
    // A single entry shows that the second result replaces the channels and is not appended to
    // those of the first report.
    QCOMPARE(vm.optionsVM()->devices().size(), 1);
    QCOMPARE(vm.optionsVM()->devices().first().toMap().value("name").toString(),
             QStringLiteral("Channel B"));
    QIODevice *page = vm.schemeHandler()->reportDevice();
    QVERIFY(page);
    // No web view takes the page in this test, so the whole output is still waiting in the device
    // and can be read here.
    QVERIFY(page->bytesAvailable() > 0);
    const QByteArray html = page->readAll();
    QVERIFY(html.contains("Second Operator"));
    QVERIFY(!html.contains("Jane Tester"));
    QVERIFY(page->atEnd());
    // The first page was never taken by a request: it is freed.
    QTRY_VERIFY(!firstPage);
}

/// Guards unloading during a conversion: the conversion is cancelled, the view model is idle
/// at once and its late answer changes nothing.
void TestReportViewModel::unloadWhileGenerating()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QVERIFY(vm.loadReportFile());
    // The spy starts after the load call, so it covers the unload, the cancelled conversion and
    // the second load together.
    QSignalSpy generated(&vm, &ReportViewModel::reportGeneratedChanged);
    vm.unloadReportFile();
    QCOMPARE(vm.webViewUrl(), BlankPage);
    QVERIFY(!vm.reportFileLoaded());
    QVERIFY(!vm.reportBeingGenerated());
    QVERIFY(!vm.reportGenerated());

    // The cancelled conversion answers before the next one; only the next one counts.
    QVERIFY(vm.loadReportFile());
    QTRY_VERIFY_WITH_TIMEOUT(vm.reportGenerated(), 30000);
    // One signal for the whole sequence: the unload emits none because the flag was still false,
    // the cancelled conversion emits none, and the second conversion emits the one. The second
    // load also works without another setReportFile(), so unloading keeps the chosen file.
    QCOMPARE(generated.count(), 1);
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(!vm.reportBeingGenerated());
    QCOMPARE(vm.webViewUrl(), QUrl("report:///"));
}

void TestReportViewModel::channelsReachTheOptions()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QSignalSpy devices(vm.optionsVM(), &ReportOptionsViewModel::devicesChanged);
    QVERIFY(vm.loadReportFile());
    QTRY_VERIFY_WITH_TIMEOUT(vm.reportGenerated(), 30000);
    QVERIFY(!devices.isEmpty());
    // Read as soon as reportGenerated is true and without further waiting, so the channels must
    // not arrive later than that flag.
    const QVariantList list = vm.optionsVM()->devices();
    QCOMPARE(list.size(), 1);
    const QVariantMap channel = list.first().toMap();
    QCOMPARE(channel.value("name").toString(), QStringLiteral("Channel A"));
    QCOMPARE(channel.value("deviceId").toInt(), 1);
    // A channel without measured values is listed with no available quantity.
    QVERIFY(channel.contains("availableQuantities"));
    QVERIFY(channel.value("availableQuantities").toStringList().isEmpty());

    vm.unloadReportFile();
    // The channels belong to the loaded report and go away with it, otherwise the options would
    // offer channels of a closed report.
    QVERIFY(vm.optionsVM()->devices().isEmpty());
}

// Each row starts at "stored", asks for "requested" and gives the resulting factor and the number
// of change signals. The allowed range is 0.3 to 4.9.
void TestReportViewModel::zoomFactorRules_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("notifications");
    QTest::newRow("inside the range") << 1.0 << 1.1 << 1.1 << 1;
    QTest::newRow("unchanged") << 1.0 << 1.0 << 1.0 << 0;
    // The request is compared with the stored factor before it is limited. Asking for 10.0 at 4.9
    // leaves 4.9 but still signals once, so a control that already shows 10.0 is told to go back;
    // asking for 4.9 itself signals nothing.
    QTest::newRow("above the range notifies at the maximum") << 4.9 << 10.0 << 4.9 << 1;
    QTest::newRow("the maximum itself does not") << 4.9 << 4.9 << 4.9 << 0;
    QTest::newRow("below the range") << 1.0 << 0.1 << 0.3 << 1;
    QTest::newRow("below the range at the minimum") << 0.3 << -2.0 << 0.3 << 1;
    // NaN fails every comparison, so it needs a defined outcome: it ends at the minimum of 0.3.
    QTest::newRow("not a number") << 1.0 << std::numeric_limits<double>::quiet_NaN() << 0.3 << 1;
    // The request is larger than 2.0 by about 2e-14, a rounding difference that counts as no
    // change.
    QTest::newRow("within tolerance") << 2.0 << 2.0 * (1 + 1e-14) << 2.0 << 0;
}

void TestReportViewModel::zoomFactorRules()
{
    QFETCH(double, stored);
    QFETCH(double, requested);
    QFETCH(double, expected);
    QFETCH(int, notifications);
    ReportViewModel vm;
    vm.setZoomFactor(stored);
    // Created after the starting factor is set, so that call's own signal is not counted.
    QSignalSpy spy(&vm, &ReportViewModel::zoomFactorChanged);
    vm.setZoomFactor(requested);
    QCOMPARE(spy.count(), notifications);
    QCOMPARE(vm.zoomFactor(), expected);
}

void TestReportViewModel::exportFolderDefault_data()
{
    QTest::addColumn<bool>("desktopExists");
    QTest::newRow("desktop exists") << true;
    QTest::newRow("no desktop") << false;
}

/// Guards against a default export folder that does not exist on a fresh machine.
void TestReportViewModel::exportFolderDefault()
{
    QFETCH(bool, desktopExists);
    QTemporaryDir home;
    QTemporaryDir reports;
    const QByteArray previousHome = qgetenv("HOME");
    // On Unix, Qt takes the home folder from HOME when asked, so the change works inside the
    // running process. The fresh home also has no settings file, which leaves the view model with
    // its defaults.
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString desktopPath = home.filePath(QStringLiteral("Desktop"));
    if (desktopExists)
        QVERIFY(QDir().mkpath(desktopPath));
    {
        // The inner scope destroys the view model before HOME is restored, so whatever it stores
        // goes to the temporary home.
        ReportViewModel vm;
        vm.setReportFile(QUrl::fromLocalFile(reports.filePath(QStringLiteral("r.kvxml"))));
        // Without a desktop the exports go next to the report, so r.kvxml in the reports folder
        // gives r.csv in that same folder.
        const QString expected = desktopExists ? desktopPath : reports.path();
        QCOMPARE(vm.pdfFolder(), QUrl::fromLocalFile(expected));
        QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile(expected));
        QCOMPARE(vm.csvFileName(), QDir::toNativeSeparators(expected + QStringLiteral("/r.csv")));
        // The desktop is never made.
        QCOMPARE(QFileInfo::exists(desktopPath), desktopExists);
    }
    qputenv("HOME", previousHome);
}

// In the expected column "@" stands for the report's folder and a leading "~" for the home folder;
// the test fills in both.
void TestReportViewModel::typedFolderIsResolved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");

    QTest::newRow("relative") << "exports"
                              << "@/exports";
    QTest::newRow("relative with two levels") << "exports/2024"
                                              << "@/exports/2024";
    // Traced through the test: "@/../out/./x" becomes /data/reports/../out/./x, which cleans to
    // /data/out/x.
    QTest::newRow("relative with dots") << "../out/./x"
                                        << "@/../out/x";
    QTest::newRow("home") << "~"
                          << "~";
    QTest::newRow("under home") << "~/exports"
                                << "~/exports";
    // The trailing separator is dropped, so the typed and the cleaned form give the same URL.
    QTest::newRow("absolute") << "/srv/exports/"
                              << "/srv/exports";
    QTest::newRow("file URL") << "file:///srv/exports"
                              << "/srv/exports";
    QTest::newRow("blanks around") << "  exports  "
                                   << "@/exports";
}

/// Guards against a typed folder that sends the exports to the file-system root.
void TestReportViewModel::typedFolderIsResolved()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    const QString reportFolder = QStringLiteral("/data/reports");
    // The placeholders are filled in before cleanPath(), because the ".." steps can only be
    // resolved once the real folder stands in front of them.
    folder.replace(QLatin1Char('@'), reportFolder);
    if (folder.startsWith(QLatin1Char('~')))
        folder = QDir::homePath() + folder.mid(1);
    folder = QDir::cleanPath(folder);
    {
        ReportViewModel vm;
        vm.setReportFile(QUrl::fromLocalFile(reportFolder + QStringLiteral("/a.kvxml")));
        // Relative text is taken from the report's folder, so setReportFile() has to come first.
        vm.setCsvFolder(vm.urlFromString(typed));
        QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile(folder));
        QCOMPARE(vm.csvFileName(), QDir::toNativeSeparators(folder + QStringLiteral("/a.csv")));
    }
    // The absolute folder is what is stored.
    ReportViewModel vm;
    // This view model is given neither report nor folder, so the value comes from the file the
    // first one left behind.
    QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile(folder));
}

/// Guards against a relative folder in the settings file that exports to the root.
void TestReportViewModel::storedRelativeFolderIsNotUsed()
{
    // The two values are treated differently: "exports" is relative and is rejected with a
    // warning, while an empty text is a regular stored value. Both lead to the report's folder,
    // and one warning is expected.
    writeSettings(R"({"csvFolder": "exports", "pdfFolder": ""})");
    // Announced before the view model exists, because the settings are read while it is
    // constructed.
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("not an absolute")));
    ReportViewModel vm;
    vm.setReportFile(QUrl::fromLocalFile(QStringLiteral("/data/reports/a.kvxml")));
    QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile(QStringLiteral("/data/reports")));
    QCOMPARE(vm.pdfFileName(), QDir::toNativeSeparators(QStringLiteral("/data/reports/a.pdf")));
}

void TestReportViewModel::setReportFileSignals()
{
    ReportViewModel vm;
    // Records the names in the order of emission, so the comparisons below check the order as well
    // as the set of signals.
    SignalRecorder recorder(&vm);
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QStringList expected {"reportFileChanged", "pdfFileNameChanged", "csvFileNameChanged"};
    // Without a desktop the three export folders follow the report's folder, so a new report
    // changes them too.
    if (!hasDesktop())
        expected << "pdfFolderChanged"
                 << "csvFolderChanged"
                 << "imgFolderChanged";
    expected << "reportFolderChanged";
    QCOMPARE(recorder.names(), expected);
    QCOMPARE(vm.reportFolder(),
             QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels")));

    // Setting the same file again must be silent.
    recorder.clear();
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QVERIFY(recorder.names().isEmpty());

    vm.setReportFile(fixture("other.kvxml"));
    // The second report lies in the same folder, so the last expected signal, reportFolderChanged,
    // drops out while the file names still change.
    expected.removeLast();
    QCOMPARE(recorder.names(), expected);
}

// Export names drop only the last suffix: cable.v2.kvxml gives cable.v2.pdf. The folder is joined
// with exactly one separator, whether or not its URL ends in one.
void TestReportViewModel::derivedFileNames_data()
{
    QTest::addColumn<QString>("reportPath");
    QTest::addColumn<QUrl>("folder");
    QTest::addColumn<QString>("pdfName");
    QTest::addColumn<QString>("csvName");
    QTest::newRow("two dots, folder with trailing separator")
        << "/data/reports/cable.v2.kvxml" << QUrl("file:///exports/out/")
        << "/exports/out/cable.v2.pdf"
        << "/exports/out/cable.v2.csv";
    QTest::newRow("folder without trailing separator")
        << "/data/reports/joint.kvxml" << QUrl("file:///exports/out") << "/exports/out/joint.pdf"
        << "/exports/out/joint.csv";
    // The names are plain paths, so a blank stays a blank and does not turn into "%20".
    QTest::newRow("spaces in the names")
        << "/data/my reports/test 1.kvxml" << QUrl::fromLocalFile("/my exports")
        << "/my exports/test 1.pdf"
        << "/my exports/test 1.csv";
}

void TestReportViewModel::derivedFileNames()
{
    QFETCH(QString, reportPath);
    QFETCH(QUrl, folder);
    QFETCH(QString, pdfName);
    QFETCH(QString, csvName);
    ReportViewModel vm;
    vm.setReportFile(QUrl::fromLocalFile(reportPath));
    // The spies come after setReportFile(), which signals both names itself. From here each folder
    // setter has to signal its own file name once and leave the other alone.
    QSignalSpy pdfSpy(&vm, &ReportViewModel::pdfFileNameChanged);
    QSignalSpy csvSpy(&vm, &ReportViewModel::csvFileNameChanged);
    vm.setPdfFolder(folder);
    vm.setCsvFolder(folder);
    QCOMPARE(pdfSpy.count(), 1);
    QCOMPARE(csvSpy.count(), 1);
    QCOMPARE(vm.pdfFileName(), QDir::toNativeSeparators(pdfName));
    QCOMPARE(vm.csvFileName(), QDir::toNativeSeparators(csvName));
    QCOMPARE(vm.pdfFileUrl(), QUrl::fromLocalFile(pdfName));
    QCOMPARE(vm.csvFileUrl(), QUrl::fromLocalFile(csvName));
}

// Screenshots are cut at the first dot, so cable.v2.kvxml gives "cable", while the PDF and CSV
// names of the same report keep "cable.v2".
void TestReportViewModel::screenshotBaseName_data()
{
    QTest::addColumn<QString>("reportPath");
    QTest::addColumn<QString>("baseName");
    QTest::newRow("two dots") << "/data/cable.v2.kvxml"
                              << "cable";
    QTest::newRow("one dot") << "/data/joint.kvxml"
                             << "joint";
}

void TestReportViewModel::screenshotBaseName()
{
    QFETCH(QString, reportPath);
    QFETCH(QString, baseName);
    QCOMPARE(ReportViewModel::screenshotBaseName(QUrl::fromLocalFile(reportPath)), baseName);
}

void TestReportViewModel::utilities()
{
    ReportViewModel vm;
    // The encoded "%20" is shown as a blank, in the separators of the platform.
    QCOMPARE(vm.prettyPrintUrl(QUrl("file:///a/b%20c/d.kvxml")),
             QDir::toNativeSeparators(QStringLiteral("/a/b c/d.kvxml")));
    QCOMPARE(vm.urlFromString(QStringLiteral("/tmp/x.kvxml")), QUrl("file:///tmp/x.kvxml"));
    QVERIFY(vm.fileExists(fixture("minimal-report.kvxml").toLocalFile()));
    // An existing folder counts as existing too, so a true result does not mean that the path is a
    // file.
    QVERIFY(vm.fileExists(QStringLiteral(QUILLMERE_TEST_DATA_DIR)));
    QVERIFY(!vm.fileExists(fixture("missing.kvxml").toLocalFile()));
}

void TestReportViewModel::exportsReportTheirResults()
{
    QTemporaryDir dir;
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    vm.setCsvFolder(QUrl::fromLocalFile(dir.path()));
    vm.setImgFolder(QUrl::fromLocalFile(dir.path()));

    // The export starts from the chosen file; no loadReportFile() is needed before it.
    QSignalSpy csvDone(&vm, &ReportViewModel::csvResultChanged);
    vm.exportAsCsv();
    QVERIFY(vm.csvBeingGenerated());
    // wait() only sees signals emitted from now on, so the result has to arrive through the event
    // loop and not inside exportAsCsv().
    QVERIFY(csvDone.wait(30000));
    QVERIFY(!vm.csvBeingGenerated());

    SignalRecorder recorder(&vm);
    vm.saveImages();
    QVERIFY(vm.imagesBeingSaved());
    QVERIFY(vm.imageSavingSuccessful());
    // The success flag is announced before the busy flag, so a listener reacting to the start of
    // saving does not meet the outcome of an earlier run.
    QCOMPARE(recorder.names(),
             QStringList({"imageSavingSuccessfulChanged", "imagesBeingSavedChanged"}));
    QTRY_VERIFY_WITH_TIMEOUT(!vm.imagesBeingSaved(), 30000);
}

void TestReportViewModel::exportOverTheReportIsRefused()
{
    QTemporaryDir dir;
    // The report is named data.csv and the CSV folder is its own folder, so the derived export
    // name is the path of the report itself.
    const QString report = dir.filePath(QStringLiteral("data.csv"));
    QVERIFY(QFile::copy(fixture("minimal-report.kvxml").toLocalFile(), report));
    QFile original(report);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The contents are kept for a comparison at the end; an export that truncates the file before
    // noticing the clash would fail there.
    const QByteArray before = original.readAll();
    original.close();

    ReportViewModel vm;
    vm.setReportFile(QUrl::fromLocalFile(report));
    vm.setCsvFolder(QUrl::fromLocalFile(dir.path()));
    QCOMPARE(vm.csvFileName(), report);
    QVERIFY(vm.isReportFile(vm.csvFileName()));
    QVERIFY(!vm.isReportFile(dir.filePath(QStringLiteral("other.csv"))));
    WarningGuard::expect(QtWarningMsg, QRegularExpression("not writing the CSV file over"));
    QSignalSpy result(&vm, &ReportViewModel::csvResultChanged);
    vm.exportAsCsv();
    // A refusal is reported inside the call, with no event loop in between: one result signal,
    // success false and no busy state left behind.
    QCOMPARE(result.count(), 1);
    QVERIFY(!vm.csvGenerationSuccessful());
    QVERIFY(!vm.csvBeingGenerated());
    // Opened again to read what is on the disk after the refused export.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void TestReportViewModel::settingsWithOnlyOneFolder()
{
    {
        ReportViewModel vm;
        SignalRecorder recorder(&vm);
        // A map with one key changes and signals that folder only; settings without a key keep
        // their values.
        vm.apply({{"pdfFolder", "file:///exports/pdf"}});
        QCOMPARE(recorder.names(), QStringList({"pdfFolderChanged"}));
        QCOMPARE(vm.pdfFolder(), QUrl("file:///exports/pdf"));
        QCOMPARE(vm.csvFolder(), desktop());
    }
    QFile::remove(settingsPath());
    // The same single setting, this time read from the file at construction: the folders that are
    // not named stay at their defaults.
    writeSettings(R"({"pdfFolder": "file:///exports/pdf"})");
    ReportViewModel vm;
    QCOMPARE(vm.pdfFolder(), QUrl("file:///exports/pdf"));
    QCOMPARE(vm.reportFolder(), desktop());
    QCOMPARE(vm.csvFolder(), desktop());
    QCOMPARE(vm.imgFolder(), desktop());
}

// A wrong type must neither change a folder nor be converted into one. Each bad setting gets its
// own warning, so the first does not end the handling of the map.
void TestReportViewModel::applyIgnoresFoldersOfTheWrongType()
{
    ReportViewModel vm;
    SignalRecorder recorder(&vm);
    WarningGuard::expect(QtWarningMsg, "ignoring setting pdfFolder of unexpected type int");
    WarningGuard::expect(QtWarningMsg,
                         "ignoring setting csvFolder of unexpected type QVariantList");
    vm.apply({{"pdfFolder", 5}, {"csvFolder", QVariantList()}});
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(vm.pdfFolder(), desktop());
}

void TestReportViewModel::resetStateRestoresDefaults()
{
    ReportViewModel vm;
    vm.setPdfFolder(QUrl("file:///x"));
    vm.setZoomFactor(2.0);
    // Recording starts after the two changes, so the list holds only what the reset emits.
    SignalRecorder recorder(&vm);
    vm.resetState();
    // The reset announces all four folders whether or not they differ: only the PDF folder was
    // changed here, yet the report, CSV and image folders signal too.
    QCOMPARE(recorder.names(),
             QStringList({"reportFolderChanged", "pdfFolderChanged", "csvFolderChanged",
                          "imgFolderChanged", "zoomFactorChanged"}));
    QCOMPARE(vm.pdfFolder(), desktop());
    QCOMPARE(vm.zoomFactor(), 1.0);
}

// Separates what is stored from what lasts only as long as the view model. The folders, the CSV
// separator, the section order and the logo position come back; the zoom factor, the report file
// and csvIncludeSettings start again at their defaults.
void TestReportViewModel::settingsRoundTripThroughTheFile()
{
    {
        ReportViewModel vm;
        vm.setReportFile(QUrl::fromLocalFile("/data/reports/a.kvxml"));
        // The blank in the folder name checks that the URL survives being written as text and
        // parsed again.
        vm.setPdfFolder(QUrl::fromLocalFile("/exports/pdf files"));
        vm.setCsvFolder(QUrl::fromLocalFile("/exports/csv"));
        vm.setImgFolder(QUrl::fromLocalFile("/exports/img"));
        vm.setZoomFactor(2.0);
        vm.optionsVM()->setCsvSeparatorChar(",");
        vm.optionsVM()->setCsvIncludeSettings(true);
        vm.optionsVM()->setScreenshotsOrder(0);
        vm.optionsVM()->setCompanyLogoPosition(6);
    }
    QVERIFY(QFile::exists(settingsPath()));
    ReportViewModel vm;
    // The folder of the last report is remembered although the report itself is not.
    QCOMPARE(vm.reportFolder(), QUrl::fromLocalFile("/data/reports"));
    QCOMPARE(vm.pdfFolder(), QUrl::fromLocalFile("/exports/pdf files"));
    QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile("/exports/csv"));
    QCOMPARE(vm.imgFolder(), QUrl::fromLocalFile("/exports/img"));
    QCOMPARE(vm.zoomFactor(), 1.0);
    QVERIFY(vm.reportFile().isEmpty());
    QCOMPARE(vm.optionsVM()->csvSeparatorChar(), QStringLiteral(","));
    QCOMPARE(vm.optionsVM()->csvIncludeSettings(), false);
    QCOMPARE(vm.optionsVM()->screenshotsOrder(), 0);
    // The section positions form a permutation: with the screenshots at 0, the general information
    // is at 1 and not also at 0.
    QCOMPARE(vm.optionsVM()->generalInfoOrder(), 1);
    // The position set as 6 above comes back as the enumerator with that value.
    QCOMPARE(vm.optionsVM()->companyLogoPosition(),
             ReportOptionsViewModel::CompanyLogoPosition::BOTTOMCENTER);
}

// Each row holds the raw contents of a settings file and the warnings it must cause, as patterns.
// In every case the view model has to end up with its defaults.
void TestReportViewModel::corruptSettingsFileKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("warnings");
    const QStringList invalid {QStringLiteral("^invalid JSON in ")};
    // Builds the pattern for one setting. The messages name the folder setting bare and the option
    // settings in quotes, so the quotes are part of the argument where they are needed.
    const auto ignored = [](const char *setting) {
        return QStringLiteral("^ignoring setting %1 of unexpected type")
            .arg(QLatin1String(setting));
    };
    // An empty file is not valid JSON either and is reported like a damaged one.
    QTest::newRow("empty file") << QByteArray() << invalid;
    QTest::newRow("truncated") << QByteArray(R"({"pdfFolder": "file:///exports/p)") << invalid;
    QTest::newRow("not JSON") << QByteArray("pdfFolder=/exports\n") << invalid;
    // This text is valid JSON, so it passes the parser and must be caught by the separate check
    // for an object.
    QTest::newRow("array instead of object")
        << QByteArray(R"(["file:///exports"])")
        << QStringList {QStringLiteral("^the JSON document in .* is not an "
                                       "object$")};
    // Six bad values give six warnings, so each setting is judged by itself. The number 7 for one
    // section is not a wrong type, but the positions then no longer form a permutation, and the
    // order as a whole falls back to the default.
    QTest::newRow("wrong types") << QByteArray(
        R"({"pdfFolder": 5, "displayQIec": "no", "generalInfoOrder": 7,
                "companyLogoWidth": "wide", "companyLogoPosition": {}, "csvSeparatorChar": []})")
                                 << QStringList {ignored("pdfFolder"),
                                                 ignored("\"displayQIec\""),
                                                 ignored("\"companyLogoWidth\""),
                                                 ignored("\"csvSeparatorChar\""),
                                                 QStringLiteral("^ignoring unknown stored logo "
                                                                "position"),
                                                 QStringLiteral("^stored section order is not a "
                                                                "permutation; using the default$")};
    // The length is given because the data begins with a zero byte; read as a C string it would be
    // empty and only repeat the first row.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe{", 4) << invalid;
}

void TestReportViewModel::corruptSettingsFileKeepsDefaults()
{
    QFETCH(QByteArray, contents);
    QVariantMap defaults;
    {
        ReportViewModel pristine;
        // Taken from a view model that found no settings file, so the comparison does not need a
        // list of default values here.
        defaults = pristine.store();
    }
    QFile::remove(settingsPath());
    writeSettings(contents);
    QFETCH(QStringList, warnings);
    // All warnings are announced before the next view model is created, since its constructor
    // reads the damaged file.
    for (const QString &warning : qAsConst(warnings))
        WarningGuard::expect(QtWarningMsg, QRegularExpression(warning));
    {
        ReportViewModel vm;
        // Compares the complete stored state, so a bad value that slipped into any setting would
        // show up.
        QCOMPARE(vm.store(), defaults);
    }
    // The next write replaces the damaged file with a complete one.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument written = QJsonDocument::fromJson(file.readAll());
    QVERIFY(written.isObject());
    // The file has to hold every setting, not only those that the damaged contents named.
    QCOMPARE(written.object().keys().size(), defaults.size());
    QCOMPARE(written.object().value("pdfFolder").toString(), storedExportDefault());
    // The sum is 34. It pins the number of stored settings, so adding or removing one means
    // updating this line.
    QCOMPARE(defaults.size(), 4 + 28 + 2);
}

// The test class is declared in this source file, so the moc output is included below; without it
// the class would lack its meta-object code and not link.
QTEST_MAIN(TestReportViewModel)
#include "tst_reportviewmodel.moc"
