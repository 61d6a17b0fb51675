// Tests of the "report" URL scheme in the real web engine: the streamed report, resources,
// path safety, and what a report page may load without the web engine's security turned off.
#include "reportschemehandler.h"
#include "testutils.h"
#include "threadpipedevice.h"
#include "warningguard.h"

#include <QBuffer>
#include <QImage>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QWebEngineUrlScheme>

using TestUtils::loadSync;
using TestUtils::runJavaScriptSync;
using TestUtils::waitForJavaScript;

namespace {

// The network error the web engine reports for a job failed with UrlNotFound.
constexpr int FileNotFoundError = -6;

// The page is XHTML, so it has to stay well-formed XML for its heading and scripts to be usable.
// The logo address goes in percent-encoded, which turns a space in a file name into %20. With the
// default empty URL the src attribute is simply empty.
QByteArray probePage(const QUrl &logoUrl)
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta charset=\"utf-8\"/>"
               "<title>Probe report</title>"
               "<link href=\"report:///QuillmereTest/probe.css\" rel=\"stylesheet\"/>"
               "<script type=\"text/javascript\" src=\"report:///QuillmereTest/probe.js\">"
               "</script></head><body><h1>Probe heading</h1><p id=\"styled\">styled</p>"
               "<img id=\"logo\" src=\"")
        + logoUrl.toEncoded() + QByteArrayLiteral("\"/></body></html>\n");
}

/// Gives \a handler a pipe that already holds the whole probe page; the pipe deletes itself once
/// the web engine has read and closed it.
ThreadPipeDevice *serveProbePage(ReportSchemeHandler &handler, const QUrl &logoUrl = QUrl())
{
    auto *pipe = new ThreadPipeDevice;
    // The handler gets the pipe before it is opened or filled, so a test may set a device first
    // and supply the bytes later, as streamsAReportWrittenWhileLoading() does.
    handler.setReportDevice(pipe);
    pipe->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    pipe->write(probePage(logoUrl));
    // Without this the pipe would never report its end, and a load of the page would keep waiting
    // for more bytes.
    pipe->finishWriting();
    // The caller must not delete the result. Tests that follow its lifetime hold it in a QPointer,
    // which turns null when the pipe deletes itself.
    return pipe;
}

} // namespace

// The _data functions fill the rows for the test of the same name, and Qt Test runs that test once
// per row. Handlers and fixtures are local to a test, so no device, record source or print page
// carries over from one row to the next.
class TestReportSchemeHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resourceNameForPath_data();
    void resourceNameForPath();
    void schemeKeepsTheWebEngineSecure();

    void servesResources_data();
    void servesResources();
    void refusesPathsOutsideTheResources_data();
    void refusesPathsOutsideTheResources();
    void rootServesTheCurrentReport_data();
    void rootServesTheCurrentReport();
    void streamsAReportWrittenWhileLoading();
    void rootWithoutDeviceServesNothing();
    void recordPathAnswersWithItsSource_data();
    void recordPathAnswersWithItsSource();
    void printPathServesItsPageOnce();
    void reloadAfterTheDeviceWasClosedServesNothing();
    void unrequestedDeviceIsFreedWhenReplaced();

    void reportPageLoadsStyleSheetScriptWorkerAndLocalLogo();

private:
    // Holds the logo image for the report page test. The folder is removed together with the test
    // object.
    QTemporaryDir m_tempDir;
};

void TestReportSchemeHandler::initTestCase()
{
    WarningGuard::installForWebEngine();
    TestUtils::registerReportScheme();
    QVERIFY(m_tempDir.isValid());
}

// An empty resourceName means that the path must be refused. QString() and an empty string compare
// equal, so the rows do not tell a null result from an empty one.
void TestReportSchemeHandler::resourceNameForPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resourceName");
    QTest::newRow("style sheet") << "/ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css"
                                 << ":/ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css";
    // Empty parts and "." parts drop out: /a//b/./c.js leaves a, b and c.js, which gives
    // :/a/b/c.js.
    QTest::newRow("redundant parts cleaned") << "/a//b/./c.js"
                                             << ":/a/b/c.js";
    QTest::newRow("parent parts refused") << "/../../etc/passwd" << QString();
    // Resolving this path would give /b.js, still inside the tree. It is refused all the same,
    // because a ".." part is rejected and not resolved.
    QTest::newRow("parent part inside the tree refused") << "/a/../b.js" << QString();
    QTest::newRow("relative path refused") << "etc/passwd" << QString();
    QTest::newRow("empty path refused") << "" << QString();
    // The ":" prefix makes the result a Qt resource name, so even a path that looks like a system
    // file cannot name a file on disk.
    QTest::newRow("absolute file path stays a resource name") << "/etc/passwd"
                                                              << ":/etc/passwd";
    QTest::newRow("doubled leading separator") << "//etc/passwd"
                                               << ":/etc/passwd";
    // Only a part that is exactly ".." counts as a parent step. Names that merely contain two
    // dots, such as ..b and c..js, pass unchanged.
    QTest::newRow("dots inside a name are fine") << "/a/..b/c..js"
                                                 << ":/a/..b/c..js";
}

void TestReportSchemeHandler::resourceNameForPath()
{
    QFETCH(QString, path);
    QFETCH(QString, resourceName);
    QCOMPARE(ReportSchemeHandler::resourceNameForPath(path), resourceName);
}

void TestReportSchemeHandler::schemeKeepsTheWebEngineSecure()
{
    // For a name that was not registered, schemeByName() returns a default-constructed scheme, so
    // the comparisons below also depend on the registration made in initTestCase().
    const QWebEngineUrlScheme scheme = QWebEngineUrlScheme::schemeByName("report");
    QCOMPARE(scheme.syntax(), QWebEngineUrlScheme::Syntax::Path);
    // The whole set is compared, so an added flag fails the test just as a missing one does.
    // LocalAccessAllowed is what lets a report page load a logo from a file URL.
    QCOMPARE(scheme.flags(),
             QWebEngineUrlScheme::Flags(QWebEngineUrlScheme::LocalScheme
                                        | QWebEngineUrlScheme::LocalAccessAllowed
                                        | QWebEngineUrlScheme::ContentSecurityPolicyIgnored));
    // Qt WebEngine takes extra Chromium switches from this variable, so the test also fails when
    // the environment it runs in turns web security off.
    QVERIFY(!qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                 .contains(QLatin1String("disable-web-security")));
}

// Each row pairs a URL with the resource it must reach. An empty bodyText skips the text check,
// leaving only the load and the content type to be compared.
void TestReportSchemeHandler::servesResources_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("resourceName");
    QTest::addColumn<QString>("bodyText");
    QTest::newRow("module style sheet")
        << QUrl("report:///ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css")
        << ":/ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css" << QString();
    QTest::newRow("page script") << QUrl("report:///QuillmereTest/probe.js")
                                 << ":/QuillmereTest/probe.js"
                                 << "window.probeScriptValue = 42;";
    QTest::newRow("percent-encoded space")
        << QUrl("report:///QuillmereTest/with%20space.txt") << ":/QuillmereTest/with space.txt"
        << "plain text with a space in the name";
    // %70 is "p" and %2E is ".", so the path decodes to /QuillmereTest/probe.css. The handler has
    // to look up the decoded name, not the encoded one.
    QTest::newRow("percent-encoded letters")
        << QUrl("report:///QuillmereTest/%70robe%2Ecss") << ":/QuillmereTest/probe.css"
        << "rgb(1, 2, 3)";
    QTest::newRow("redundant parts")
        << QUrl("report:///QuillmereTest/./probe.css") << ":/QuillmereTest/probe.css"
        << "rgb(1, 2, 3)";
}

void TestReportSchemeHandler::servesResources()
{
    QFETCH(QUrl, url);
    QFETCH(QString, resourceName);
    QFETCH(QString, bodyText);

    // The handler is declared before the fixture, so it is destroyed after it. The profile that
    // has the handler installed is therefore gone before the handler is. The other tests keep the
    // same order.
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    QVERIFY(loadSync(fixture.view(), url));
    QFile resource(resourceName);
    // The MIME lookup below reads the content as well as the name, so the resource has to be open
    // for reading first.
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QString expectedType
        = QMimeDatabase().mimeTypeForFileNameAndData(resourceName, &resource).name();
    QCOMPARE(runJavaScriptSync(fixture.view(), "document.contentType").toString(), expectedType);
    if (!bodyText.isEmpty()) {
        // The resource is loaded as a document of its own, so the engine shows its source as text
        // and innerText can be searched for it.
        QVERIFY(runJavaScriptSync(fixture.view(), "document.body.innerText")
                    .toString()
                    .contains(bodyText));
    }
}

void TestReportSchemeHandler::refusesPathsOutsideTheResources_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("missing resource") << "report:///QuillmereTest/missing.css";
    QTest::newRow("resource folder") << "report:///ARVENKO/Quillmere/ReportViewer/css";
    QTest::newRow("climbing out") << "report:///../../etc/passwd";
    QTest::newRow("climbing out, encoded dots") << "report:///%2e%2e/%2e%2e/etc/passwd";
    // %2F is an encoded slash. Before decoding, "..%2F..%2Fetc%2Fpasswd" is one harmless-looking
    // part; after decoding it is ../../etc/passwd, so parent steps must be looked for in the
    // decoded path.
    QTest::newRow("climbing out, encoded separators") << "report:///..%2F..%2Fetc%2Fpasswd";
    // The target exists, as servesResources() loads probe.js directly, so this row fails only if
    // the parent step is resolved instead of refused.
    QTest::newRow("climbing inside the tree")
        << "report:///QuillmereTest/../QuillmereTest/probe.js";
    QTest::newRow("absolute file path") << "report:///etc/passwd";
    // One decoding turns %252e into the literal text %2e. Only a second decoding would produce
    // dots, and no resource has the literal name.
    QTest::newRow("doubly encoded dots") << "report:///%252e%252e/etc/passwd";
    // The source folder is joined in as a string literal at compile time. The row names a real
    // path on disk, to show that the scheme does not fall back to the file system.
    QTest::newRow("source file of this test") << "report://" QUILLMERE_SOURCE_DIR "/CMakeLists.txt";
}

void TestReportSchemeHandler::refusesPathsOutsideTheResources()
{
    QFETCH(QString, url);
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    QVERIFY(!loadSync(fixture.view(), QUrl(url)));
    // A failed load alone could have other causes. The code shows that the request ended as "not
    // found".
    QCOMPARE(fixture.view()->property("lastErrorCode").toInt(), FileNotFoundError);
}

void TestReportSchemeHandler::recordPathAnswersWithItsSource_data()
{
    QTest::addColumn<QString>("path");
    // Status 0 stands for a request that failed: the script in the test catches the exception and
    // returns 0 with an empty body.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");

    QTest::newRow("a page") << "/records/7?start=200&count=100" << 200
                            << R"({"start":200,"count":100})";
    // 99999999999 does not fit in 32 bits, whose signed maximum is 2147483647. The start must
    // therefore be parsed as a 64-bit number and passed on unclamped, leaving the source to decide
    // what lies past the end.
    QTest::newRow("a start past the end goes to the source")
        << "/records/7?start=99999999999&count=100" << 200
        << R"({"start":99999999999,"count":100})";
    QTest::newRow("no count") << "/records/7?start=0" << 0 << QString();
    QTest::newRow("count too large") << "/records/7?start=0&count=10001" << 0 << QString();
    QTest::newRow("not a number") << "/records/7?start=x&count=100" << 0 << QString();
    // The source is set for /records/7 only, so the same query under another number must not reach
    // it.
    QTest::newRow("another report's records") << "/records/6?start=0&count=100" << 0 << QString();
}

void TestReportSchemeHandler::recordPathAnswersWithItsSource()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, body);
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);
    // The source echoes its arguments as JSON, so the body compared below shows exactly which
    // start and count the handler parsed from the query.
    handler.setRecordSource(QStringLiteral("/records/7"), [](long long start, int count) {
        return QStringLiteral(R"({"start":%1,"count":%2})").arg(start).arg(count).toUtf8();
    });
    serveProbePage(handler);
    // The report page is loaded first so that the request below comes from a document of the
    // report scheme, as it would in use.
    QVERIFY(loadSync(fixture.view(), QUrl("report:///")));

    // As the page's worker asks: a synchronous request (allowed in a page as well).
    const QVariantList answer
        = runJavaScriptSync(fixture.view(),
                            QStringLiteral("(function () { const r = new XMLHttpRequest();"
                                           " try { r.open('GET', 'report://%1', false); r.send(); }"
                                           " catch (e) { return [0, '']; }"
                                           " return [r.status, r.responseText]; })()")
                                .arg(path))
              .toList();
    // If the script gave no array the list would be empty, and stopping here keeps at() from
    // reading past its end.
    QCOMPARE(answer.size(), 2);
    QCOMPARE(answer.at(0).toInt(), status);
    QCOMPARE(answer.at(1).toString(), body);

    // Without a source the path is no longer served.
    handler.setRecordSource({}, {});
    QCOMPARE(handler.recordPath(), QString());
}

void TestReportSchemeHandler::printPathServesItsPageOnce()
{
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);
    auto *page = new QBuffer;
    page->setData("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><h1>Print page</h1>"
                  "</body></html>");
    // The data is set before opening because QBuffer ignores setData() on an open buffer.
    page->open(QIODevice::ReadOnly);
    QPointer<QBuffer> guard(page);
    handler.setPrintDevice(QStringLiteral("/print/3"), page);
    QCOMPARE(handler.printPath(), QStringLiteral("/print/3"));

    QVERIFY(loadSync(fixture.view(), QUrl("report:///print/3")));
    QCOMPARE(
        runJavaScriptSync(fixture.view(), "document.querySelector('h1').textContent").toString(),
        QStringLiteral("Print page"));
    // Read once, then deleted with its request; a second load finds nothing.
    QVERIFY(!loadSync(fixture.view(), QUrl("report:///print/3?again")));
    // The deletion may come only after the load has been reported, so the check keeps processing
    // events for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
    // Ending the print page serves nothing there any more.
    handler.setPrintDevice({}, nullptr);
    QCOMPARE(handler.printPath(), QString());
}

void TestReportSchemeHandler::rootServesTheCurrentReport_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("root") << QUrl("report:///");
    // A query must not change what is served, since the report is chosen by the path alone. This
    // lets a page be loaded again under a different URL.
    QTest::newRow("root with query") << QUrl("report:///?reload=1");
}

void TestReportSchemeHandler::rootServesTheCurrentReport()
{
    QFETCH(QUrl, url);
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    QPointer<ThreadPipeDevice> guard(serveProbePage(handler));

    QVERIFY(loadSync(fixture.view(), url));
    // A report comes from a pipe without a file name, so its type cannot be derived from a suffix
    // as for resources. It has to be XHTML for the page to be parsed as XML.
    QCOMPARE(runJavaScriptSync(fixture.view(), "document.contentType").toString(),
             QStringLiteral("application/xhtml+xml"));
    QCOMPARE(
        runJavaScriptSync(fixture.view(), "document.querySelector('h1').textContent").toString(),
        QStringLiteral("Probe heading"));
    // The web engine closes the device when it has read it; the device then deletes itself.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
}

void TestReportSchemeHandler::streamsAReportWrittenWhileLoading()
{
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    auto *pipe = new ThreadPipeDevice;
    handler.setReportDevice(pipe);
    pipe->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    const QByteArray page = probePage(QUrl());
    const int half = page.size() / 2;
    pipe->write(page.left(half));

    // The spy is set up before the load starts, so no signal can be missed. The string-based
    // SIGNAL form is needed because the view is handled as a plain QQuickItem, which does not
    // declare loadFinished.
    QSignalSpy loaded(fixture.view(), SIGNAL(loadFinished(bool)));
    // Setting the property starts the load and returns at once. loadSync() would wait for the end
    // of a page whose second half is written only further down.
    fixture.view()->setProperty("url", QUrl("report:///"));
    QTest::qWait(300);
    // The pipe is not finished yet, so an empty pipe must be taken as "wait for more". A load that
    // finished here would have cut the page at half its length.
    QCOMPARE(loaded.count(), 0);
    pipe->write(page.mid(half));
    pipe->finishWriting();
    QVERIFY(loaded.wait(30000));
    QVERIFY(loaded.last().at(0).toBool());
    QCOMPARE(runJavaScriptSync(fixture.view(), "document.title").toString(),
             QStringLiteral("Probe report"));
}

void TestReportSchemeHandler::rootWithoutDeviceServesNothing()
{
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);
    QVERIFY(!loadSync(fixture.view(), QUrl("report:///")));
    QCOMPARE(fixture.view()->property("lastErrorCode").toInt(), FileNotFoundError);
}

void TestReportSchemeHandler::reloadAfterTheDeviceWasClosedServesNothing()
{
    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    QPointer<ThreadPipeDevice> guard(serveProbePage(handler));
    QVERIFY(loadSync(fixture.view(), QUrl("report:///")));
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
    // The handler must notice that the pipe is gone and return null, not a pointer to the deleted
    // device.
    QVERIFY(!handler.reportDevice());

    // The query makes this a different URL with the same path, so the request reaches the handler
    // again, which has no device left to serve.
    QVERIFY(!loadSync(fixture.view(), QUrl("report:///?again")));
    QCOMPARE(fixture.view()->property("lastErrorCode").toInt(), FileNotFoundError);
}

// No web engine takes part here, so nothing reads or closes the pipes and the handler itself has
// to free them.
void TestReportSchemeHandler::unrequestedDeviceIsFreedWhenReplaced()
{
    ReportSchemeHandler handler;
    auto *first = new ThreadPipeDevice;
    QPointer<ThreadPipeDevice> firstGuard(first);
    handler.setReportDevice(first);
    first->open(QIODevice::ReadWrite | QIODevice::Unbuffered);

    auto *second = new ThreadPipeDevice;
    QPointer<ThreadPipeDevice> secondGuard(second);
    handler.setReportDevice(second);
    // The deletion may be left to the event loop, so the check retries instead of expecting it at
    // once.
    QTRY_VERIFY(firstGuard.isNull());
    QCOMPARE(handler.reportDevice(), second);
    handler.setReportDevice(nullptr);
    QTRY_VERIFY(secondGuard.isNull());
}

void TestReportSchemeHandler::reportPageLoadsStyleSheetScriptWorkerAndLocalLogo()
{
    // The space in the name checks that the logo address survives encoding in the page and
    // decoding by the engine.
    const QString logoPath = m_tempDir.filePath(QStringLiteral("company logo.png"));
    // Width and height differ, so the size check below would notice if they were swapped.
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(logoPath));

    ReportSchemeHandler handler;
    TestUtils::WebEngineFixture fixture;
    fixture.profile()->installUrlSchemeHandler("report", &handler);

    serveProbePage(handler, QUrl::fromLocalFile(logoPath));
    QVERIFY(loadSync(fixture.view(), QUrl("report:///")));
    QQuickItem *view = fixture.view();

    // Style sheet through the scheme.
    QCOMPARE(runJavaScriptSync(view, "getComputedStyle(document.getElementById('styled')).color")
                 .toString(),
             QStringLiteral("rgb(1, 2, 3)"));
    // Page script through the scheme.
    QCOMPARE(runJavaScriptSync(view, "window.probeScriptValue").toInt(), 42);
    // Company logo from a local file.
    QVERIFY(waitForJavaScript(view, "document.getElementById('logo').complete"));
    // An image that failed to load also counts as complete, but its natural size is 0. Only the
    // size proves that the file was read.
    QCOMPARE(runJavaScriptSync(view, "document.getElementById('logo').naturalWidth").toInt(), 200);
    QCOMPARE(runJavaScriptSync(view, "document.getElementById('logo').naturalHeight").toInt(), 100);
    // A worker built from a blob imports a script through the scheme.
    runJavaScriptSync(view, R"JS(
        window.workerResult = null;
        try {
            const source = "self.importScripts('report:///QuillmereTest/worker-probe.js');"
                         + "postMessage(self.workerProbeValue);";
            const url = URL.createObjectURL(new Blob([source], { type: 'application/javascript' }));
            const worker = new Worker(url);
            worker.onmessage = event => { window.workerResult = String(event.data); };
            worker.onerror = event => { window.workerResult = 'error: ' + event.message; };
        } catch (e) {
            window.workerResult = 'exception: ' + e;
        }
        true;
    )JS");
    // The result leaves null on a message, a worker error or an exception, so a failure ends the
    // wait too and its text shows in the comparison below.
    QVERIFY(waitForJavaScript(view, "window.workerResult !== null"));
    QCOMPARE(runJavaScriptSync(view, "window.workerResult").toString(), QStringLiteral("imported"));
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestReportSchemeHandler)
#include "tst_reportschemehandler.moc"
