// Tests of the report view model: load state machine, derived names, zoom and settings.
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "reportviewmodel.h"
#include "signalrecorder.h"

#include "variantmapjsonserializer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

const QUrl BlankPage("qrc:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html");

QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels/")
                               + QLatin1String(name));
}

QUrl desktop()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace

class TestReportViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsUnloadedOnTheBlankPage();
    void loadingAMissingFileFails();
    void secondLoadIsRefusedUntilCompletion();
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
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English));
    QVERIFY(QFile::exists(fixture("minimal-report.kvxml").toLocalFile()));
}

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

void TestReportViewModel::writeSettings(const QByteArray &contents) const
{
    QFile file(settingsPath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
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
    QCOMPARE(vm.optionsVM()->parent(), &vm);
    QVERIFY(vm.settingsPath().endsWith(QStringLiteral("/Report Viewer for TERVO Suite/rv.conf")));
    QVERIFY(!vm.settingsPath().contains(QStringLiteral("/../")));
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

    vm.setReportFile(QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels")));
    QVERIFY(!vm.loadReportFile());
}

void TestReportViewModel::secondLoadIsRefusedUntilCompletion()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QSignalSpy generated(&vm, &ReportViewModel::reportGeneratedChanged);
    QVERIFY(vm.loadReportFile());
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(vm.reportBeingGenerated());
    QCOMPARE(vm.webViewUrl(), QUrl("report:///"));
    QVERIFY(vm.schemeHandler()->reportDevice());

    QVERIFY(!vm.loadReportFile());
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(vm.reportBeingGenerated());

    QVERIFY(generated.wait(30000));
    QVERIFY(vm.reportGenerated());
    QVERIFY(!vm.reportBeingGenerated());
    QVERIFY(vm.reportFileLoaded());
    QVERIFY(vm.schemeHandler()->reportDevice()->atEnd()
            || vm.schemeHandler()->reportDevice()->bytesAvailable() > 0);

    QVERIFY(vm.loadReportFile());
    QVERIFY(!vm.reportGenerated());
    QVERIFY(vm.reportBeingGenerated());
    QVERIFY(QTest::qWaitFor([&vm] { return vm.reportGenerated(); }, 30000));
}

void TestReportViewModel::unloadWhileGenerating()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QVERIFY(vm.loadReportFile());
    vm.unloadReportFile();
    QCOMPARE(vm.webViewUrl(), BlankPage);
    QVERIFY(!vm.reportFileLoaded());
    QVERIFY(vm.reportBeingGenerated());
    QVERIFY(!vm.loadReportFile());

    QSignalSpy generated(&vm, &ReportViewModel::reportGeneratedChanged);
    QVERIFY(generated.wait(30000));
    QVERIFY(vm.reportGenerated());
    QVERIFY(!vm.reportBeingGenerated());
    QVERIFY(!vm.reportFileLoaded());
    QCOMPARE(vm.webViewUrl(), BlankPage);
    QVERIFY(vm.loadReportFile());
}

void TestReportViewModel::channelsReachTheOptions()
{
    ReportViewModel vm;
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QSignalSpy devices(vm.optionsVM(), &ReportOptionsViewModel::devicesChanged);
    QVERIFY(vm.loadReportFile());
    QVERIFY(QTest::qWaitFor([&vm] { return vm.reportGenerated(); }, 30000));
    QVERIFY(!devices.isEmpty());
    const QVariantList list = vm.optionsVM()->devices();
    QCOMPARE(list.size(), 1);
    const QVariantMap channel = list.first().toMap();
    QCOMPARE(channel.value("name").toString(), QStringLiteral("Channel A"));
    QCOMPARE(channel.value("deviceId").toInt(), 1);
    // A channel without measured values is listed with no available quantity.
    QVERIFY(channel.contains("availableQuantities"));
    QVERIFY(channel.value("availableQuantities").toStringList().isEmpty());

    vm.unloadReportFile();
    QVERIFY(vm.optionsVM()->devices().isEmpty());
}

void TestReportViewModel::zoomFactorRules_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("notifications");
    QTest::newRow("inside the range") << 1.0 << 1.1 << 1.1 << 1;
    QTest::newRow("unchanged") << 1.0 << 1.0 << 1.0 << 0;
    QTest::newRow("above the range notifies at the maximum") << 4.9 << 10.0 << 4.9 << 1;
    QTest::newRow("the maximum itself does not") << 4.9 << 4.9 << 4.9 << 0;
    QTest::newRow("below the range") << 1.0 << 0.1 << 0.3 << 1;
    QTest::newRow("below the range at the minimum") << 0.3 << -2.0 << 0.3 << 1;
    QTest::newRow("not a number") << 1.0 << std::numeric_limits<double>::quiet_NaN() << 0.3 << 1;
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
    QSignalSpy spy(&vm, &ReportViewModel::zoomFactorChanged);
    vm.setZoomFactor(requested);
    QCOMPARE(spy.count(), notifications);
    QCOMPARE(vm.zoomFactor(), expected);
}

void TestReportViewModel::setReportFileSignals()
{
    ReportViewModel vm;
    SignalRecorder recorder(&vm);
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QCOMPARE(recorder.names(),
             QStringList({"reportFileChanged", "pdfFileNameChanged", "csvFileNameChanged",
                          "reportFolderChanged"}));
    QCOMPARE(vm.reportFolder(),
             QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels")));

    recorder.clear();
    vm.setReportFile(fixture("minimal-report.kvxml"));
    QVERIFY(recorder.names().isEmpty());

    vm.setReportFile(fixture("other.kvxml"));
    QCOMPARE(recorder.names(),
             QStringList({"reportFileChanged", "pdfFileNameChanged", "csvFileNameChanged"}));
}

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
    QCOMPARE(vm.prettyPrintUrl(QUrl("file:///a/b%20c/d.kvxml")),
             QDir::toNativeSeparators(QStringLiteral("/a/b c/d.kvxml")));
    QCOMPARE(vm.urlFromString(QStringLiteral("/tmp/x.kvxml")), QUrl("file:///tmp/x.kvxml"));
    QVERIFY(vm.fileExists(fixture("minimal-report.kvxml").toLocalFile()));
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

    QSignalSpy csvDone(&vm, &ReportViewModel::csvResultChanged);
    vm.exportAsCsv();
    QVERIFY(vm.csvBeingGenerated());
    QVERIFY(csvDone.wait(30000));
    QVERIFY(!vm.csvBeingGenerated());

    SignalRecorder recorder(&vm);
    vm.saveImages();
    QVERIFY(vm.imagesBeingSaved());
    QVERIFY(vm.imageSavingSuccessful());
    QCOMPARE(recorder.names(),
             QStringList({"imageSavingSuccessfulChanged", "imagesBeingSavedChanged"}));
    QVERIFY(QTest::qWaitFor([&vm] { return !vm.imagesBeingSaved(); }, 30000));
}

void TestReportViewModel::settingsWithOnlyOneFolder()
{
    {
        ReportViewModel vm;
        SignalRecorder recorder(&vm);
        vm.apply({{"pdfFolder", "file:///exports/pdf"}});
        QCOMPARE(recorder.names(), QStringList({"pdfFolderChanged"}));
        QCOMPARE(vm.pdfFolder(), QUrl("file:///exports/pdf"));
        QCOMPARE(vm.csvFolder(), desktop());
    }
    QFile::remove(settingsPath());
    writeSettings(R"({"pdfFolder": "file:///exports/pdf"})");
    ReportViewModel vm;
    QCOMPARE(vm.pdfFolder(), QUrl("file:///exports/pdf"));
    QCOMPARE(vm.reportFolder(), desktop());
    QCOMPARE(vm.csvFolder(), desktop());
    QCOMPARE(vm.imgFolder(), desktop());
}

void TestReportViewModel::applyIgnoresFoldersOfTheWrongType()
{
    ReportViewModel vm;
    SignalRecorder recorder(&vm);
    vm.apply({{"pdfFolder", 5}, {"csvFolder", QVariantList()}});
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(vm.pdfFolder(), desktop());
}

void TestReportViewModel::resetStateRestoresDefaults()
{
    ReportViewModel vm;
    vm.setPdfFolder(QUrl("file:///x"));
    vm.setZoomFactor(2.0);
    SignalRecorder recorder(&vm);
    vm.resetState();
    QCOMPARE(recorder.names(),
             QStringList({"reportFolderChanged", "pdfFolderChanged", "csvFolderChanged",
                          "imgFolderChanged", "zoomFactorChanged"}));
    QCOMPARE(vm.pdfFolder(), desktop());
    QCOMPARE(vm.zoomFactor(), 1.0);
}

void TestReportViewModel::settingsRoundTripThroughTheFile()
{
    {
        ReportViewModel vm;
        vm.setReportFile(QUrl::fromLocalFile("/data/reports/a.kvxml"));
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
    QCOMPARE(vm.reportFolder(), QUrl::fromLocalFile("/data/reports"));
    QCOMPARE(vm.pdfFolder(), QUrl::fromLocalFile("/exports/pdf files"));
    QCOMPARE(vm.csvFolder(), QUrl::fromLocalFile("/exports/csv"));
    QCOMPARE(vm.imgFolder(), QUrl::fromLocalFile("/exports/img"));
    QCOMPARE(vm.zoomFactor(), 1.0);
    QVERIFY(vm.reportFile().isEmpty());
    QCOMPARE(vm.optionsVM()->csvSeparatorChar(), QStringLiteral(","));
    QCOMPARE(vm.optionsVM()->csvIncludeSettings(), false);
    QCOMPARE(vm.optionsVM()->screenshotsOrder(), 0);
    QCOMPARE(vm.optionsVM()->generalInfoOrder(), 1);
    QCOMPARE(vm.optionsVM()->companyLogoPosition(),
             ReportOptionsViewModel::CompanyLogoPosition::BOTTOMCENTER);
}

void TestReportViewModel::corruptSettingsFileKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("truncated") << QByteArray(R"({"pdfFolder": "file:///exports/p)");
    QTest::newRow("not JSON") << QByteArray("pdfFolder=/exports\n");
    QTest::newRow("array instead of object") << QByteArray(R"(["file:///exports"])");
    QTest::newRow("wrong types") << QByteArray(
        R"({"pdfFolder": 5, "displayQIec": "no", "generalInfoOrder": 7,
                "companyLogoWidth": "wide", "companyLogoPosition": {}, "csvSeparatorChar": []})");
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe{", 4);
}

void TestReportViewModel::corruptSettingsFileKeepsDefaults()
{
    QFETCH(QByteArray, contents);
    QVariantMap defaults;
    {
        ReportViewModel pristine;
        defaults = pristine.store();
    }
    QFile::remove(settingsPath());
    writeSettings(contents);
    {
        ReportViewModel vm;
        QCOMPARE(vm.store(), defaults);
    }
    // The next write replaces the damaged file with a complete one.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument written = QJsonDocument::fromJson(file.readAll());
    QVERIFY(written.isObject());
    QCOMPARE(written.object().keys().size(), defaults.size());
    QCOMPARE(written.object().value("pdfFolder").toString(), desktop().toString());
    QCOMPARE(defaults.size(), 4 + 27 + 2);
}

QTEST_MAIN(TestReportViewModel)
#include "tst_reportviewmodel.moc"
