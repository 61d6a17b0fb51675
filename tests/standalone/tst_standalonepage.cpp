// quillmere-report html --standalone: the page opens from a file in Qt WebEngine with no
// "report" scheme at all, requests nothing but itself and inline data, shows the first page of
// measured values, pages on, and shows the diagrams and the logo.
#include "testutils.h"
#include "warningguard.h"

#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

/// Every URL the page requests (called on the web engine's IO thread).
class RequestRecorder : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QMutexLocker lock(&m_mutex);
        m_urls.append(info.requestUrl());
    }

    QList<QUrl> urls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_urls;
    }

private:
    mutable QMutex m_mutex;
    QList<QUrl> m_urls;
};

const QString showingText
    = QStringLiteral("(function () { const s = document.querySelector('.showingEntries');"
                     " return s ? s.textContent : ''; })()");

} // namespace

class TestStandalonePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    /// Guards against a stand-alone page that still needs the report scheme (style sheet,
    /// fonts, page script, the worker's import, the logo) or whose paging does not start.
    void opensFromFileAndPages();

private:
    QTemporaryDir m_work;
    QString m_page;
};

void TestStandalonePage::initTestCase()
{
    QVERIFY(m_work.isValid());
    WarningGuard::installForWebEngine();
    // Whatever the page writes to its console (the fixture logs it as "page: ...") is a fault.
    WarningGuard::failOn(QRegularExpression(QStringLiteral("^page:")));
    m_page = m_work.filePath(QStringLiteral("sample.html"));
    QProcess tool;
    tool.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-report"),
               {QStringLiteral("html"), QStringLiteral("--standalone"),
                QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml"),
                QStringLiteral("-o"), m_page});
    QVERIFY(tool.waitForFinished(120000));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
}

void TestStandalonePage::cleanupTestCase()
{
    QUILLMERE_VERIFY_NO_WARNINGS();
}

void TestStandalonePage::opensFromFileAndPages()
{
    TestUtils::WebEngineFixture fixture;
    QVERIFY(fixture.view());
    RequestRecorder recorder;
    fixture.profile()->setUrlRequestInterceptor(&recorder);

    QVERIFY(TestUtils::loadSync(fixture.view(), QUrl::fromLocalFile(m_page)));
    // The first page of rows, laid out by the worker.
    QVERIFY(TestUtils::waitForJavaScript(fixture.view(), QStringLiteral(R"(
        (function () {
            const display = document.querySelector("tbody.dataValuesDisplay");
            return !!display && display.rows.length > 0 && display.style.opacity === "1";
        })())")));
    QCOMPARE(TestUtils::runJavaScriptSync(fixture.view(), showingText).toString(),
             QStringLiteral("Showing 1 to 100 of 200 entries."));

    // Next page.
    QVERIFY(TestUtils::runJavaScriptSync(fixture.view(), QStringLiteral(R"(
        (function () {
            const next = Array.from(document.querySelectorAll("#nav .clickable_text"))
                             .find(element => element.textContent === "Next");
            if (!next)
                return false;
            next.click();
            return true;
        })())"))
                .toBool());
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(), showingText + QStringLiteral(" === 'Showing 101 to 200 of 200 entries.'")));

    // Diagrams, the logo, the table of contents and the style sheet's fonts.
    QVERIFY(TestUtils::runJavaScriptSync(
                fixture.view(), QStringLiteral("document.querySelectorAll('svg.dia').length > 0"))
                .toBool());
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("(function () { const logo = document.getElementById('logo');"
                       " return !!logo && logo.complete && logo.naturalWidth > 0; })()")));
    QVERIFY(TestUtils::runJavaScriptSync(
                fixture.view(),
                QStringLiteral(
                    "document.querySelectorAll('div[onclick^=\"window.goToTarget\"]').length > 0"))
                .toBool());
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("document.fonts.status === 'loaded' && document.fonts.size > 0")));

    fixture.profile()->setUrlRequestInterceptor(nullptr);
    const QList<QUrl> urls = recorder.urls();
    QVERIFY(!urls.isEmpty());
    for (const QUrl &url : urls) {
        QVERIFY2(url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String("data")
                     || url.scheme() == QLatin1String("blob"),
                 qPrintable(url.toString().left(200)));
        if (url.isLocalFile())
            QCOMPARE(url.toLocalFile(), m_page);
    }
    QUILLMERE_VERIFY_NO_WARNINGS();
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestStandalonePage)
#include "tst_standalonepage.moc"
