// The whole road of a report in the real web engine: the view model converts a report into the
// pipe while the web view reads it through the "report" scheme.
#include "reportviewmodel.h"
#include "testutils.h"
#include "warningguard.h"

#include <QStandardPaths>

using TestUtils::loadSync;
using TestUtils::runJavaScriptSync;

// Runs a report through a real web engine view. One test loads it over the report scheme and
// questions the finished page with JavaScript; the other only swaps profiles and checks where the
// scheme handler is installed. In both, the fixture is declared before the view model, so the view
// model is destroyed first, while the profile it was given still exists.
class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportIsStreamedIntoTheWebView();
    void profileChangeMovesTheSchemeHandler();

private:
    static QUrl reportFile();
};

void TestReportPage::initTestCase()
{
    WarningGuard::installForWebEngine();
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English));
    // Qt WebEngine wants custom schemes registered before its classes are used, so this precedes
    // the first fixture.
    TestUtils::registerReportScheme();
}

// Takes the full sample when it is there and the minimal report otherwise, so the page checks have
// to hold for both files.
QUrl TestReportPage::reportFile()
{
    const QString sample = QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
    if (QFile::exists(sample))
        return QUrl::fromLocalFile(sample);
    return QUrl::fromLocalFile(
        QStringLiteral(QUILLMERE_TEST_DATA_DIR "/viewmodels/minimal-report.kvxml"));
}

void TestReportPage::reportIsStreamedIntoTheWebView()
{
    TestUtils::WebEngineFixture fixture;
    ReportViewModel vm;
    // The handler has to be in the profile before the view asks for a report URL, or that request
    // finds nobody to answer it.
    vm.setWebViewProfile(fixture.profile());
    QCOMPARE(vm.webViewProfile(), fixture.profile());

    vm.setReportFile(reportFile());
    QVERIFY(vm.loadReportFile());
    QVERIFY(loadSync(fixture.view(), vm.webViewUrl(), 120000));
    // The page can finish loading before the view model has handled the end of the conversion,
    // hence a wait of its own.
    QVERIFY(QTest::qWaitFor([&vm] { return vm.reportGenerated(); }, 60000));
    QVERIFY(vm.reportFileLoaded());

    QQuickItem *view = fixture.view();
    QCOMPARE(runJavaScriptSync(view, "document.contentType").toString(),
             QStringLiteral("application/xhtml+xml"));
    QCOMPARE(runJavaScriptSync(view, "document.querySelector('h1').textContent.trim()").toString(),
             QStringLiteral("PD Measurement Report"));
    // The module's style sheet arrived as a style sheet and applies to the page.
    QCOMPARE(runJavaScriptSync(view,
                               "document.styleSheets.length >= 1 && "
                               "document.styleSheets[0].href")
                 .toString(),
             QStringLiteral("report:///ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css"));
    // An element without a matching rule computes to "static", so "absolute" shows that the style
    // sheet was applied.
    QCOMPARE(runJavaScriptSync(view, "getComputedStyle(document.getElementById('logo')).position")
                 .toString(),
             QStringLiteral("absolute"));
    // The page script arrived through the scheme as well.
    QCOMPARE(runJavaScriptSync(view, "typeof applyOptions").toString(), QStringLiteral("function"));
}

void TestReportPage::profileChangeMovesTheSchemeHandler()
{
    TestUtils::WebEngineFixture first;
    TestUtils::WebEngineFixture second;
    ReportViewModel vm;
    QSignalSpy changed(&vm, &ReportViewModel::webViewProfileChanged);
    vm.setWebViewProfile(first.profile());
    vm.setWebViewProfile(first.profile());
    // Setting the same profile again is silent: two calls, one signal.
    QCOMPARE(changed.count(), 1);
    vm.setWebViewProfile(second.profile());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(first.profile()->urlSchemeHandler("report"), nullptr);
    QCOMPARE(second.profile()->urlSchemeHandler("report"),
             static_cast<const QWebEngineUrlSchemeHandler *>(vm.schemeHandler()));
    vm.setWebViewProfile(nullptr);
    QCOMPARE(second.profile()->urlSchemeHandler("report"), nullptr);
    QCOMPARE(vm.webViewProfile(), nullptr);
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
