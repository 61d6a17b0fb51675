// Shared helpers of the web-engine tests: a QML WebEngineView hosted in a QQuickView with its
// own off-the-record profile, synchronous load and script calls, and the test main function.
//
// Use: link Qt5::Quick, Qt5::Qml, Qt5::WebEngine and ReportDeliveryLib (for the scheme);
// call TestUtils::registerReportScheme() in initTestCase() before any profile exists; create
// one TestUtils::WebEngineFixture per test function; end the file with
// QUILLMERE_WEBENGINE_TEST_MAIN(TestClass) instead of QTEST_MAIN.
#pragma once

#include "reportschemehandler.h"
#include "testtimeout.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QtWebEngine/qquickwebengineprofile.h>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

namespace TestUtils {

/// Registers the "report" scheme exactly as the plug-in does. Must run before the first
/// web-engine profile is created; calling it again is harmless.
inline void registerReportScheme()
{
    ReportSchemeHandler::registerUrlScheme();
}

/// Waits until \a sender emits \a signal (emissions before the call are not seen).
template<typename Object, typename Signal>
bool waitForSignal(const Object *sender, Signal signal, int timeout = 10000)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(TestTimeout::scaled(timeout));
}

/// String-based variant for signals declared in QML: waitForSignal(view, SIGNAL(foo())).
inline bool waitForSignal(const QObject *sender, const char *signal, int timeout = 10000)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(TestTimeout::scaled(timeout));
}

// The QML side of the fixture: reports every finished main-frame load and every script result
// through signals that the C++ helpers wait for.
inline QByteArray webViewQml()
{
    return QByteArrayLiteral(R"QML(
import QtQuick 2.15
import QtWebEngine 1.10

WebEngineView {
    id: view
    width: 1024
    height: 768

    property bool lastLoadSucceeded: false
    property int lastErrorCode: 0
    property string lastErrorString: ""
    property int lastErrorDomain: 0
    property bool verbose: false

    signal loadFinished(bool ok)
    signal scriptFinished(int token, var result)

    onLoadingChanged: {
        if (verbose)
            console.log("load", loadRequest.url, loadRequest.status, loadRequest.errorCode,
                        loadRequest.errorString);
        // A stopped load is followed by the one that replaced it.
        if (loadRequest.status === WebEngineView.LoadStartedStatus
                || loadRequest.status === WebEngineView.LoadStoppedStatus)
            return;
        lastLoadSucceeded = loadRequest.status === WebEngineView.LoadSucceededStatus;
        lastErrorCode = loadRequest.errorCode;
        lastErrorString = loadRequest.errorString;
        lastErrorDomain = loadRequest.errorDomain;
        loadFinished(lastLoadSucceeded);
    }
    onJavaScriptConsoleMessage: console.log("page:", sourceID + ":" + lineNumber, message)

    function runScript(token, script) {
        runJavaScript(script, function(result) { view.scriptFinished(token, result); });
    }
}
)QML");
}

/// One WebEngineView with a fresh off-the-record profile, shown in an offscreen QQuickView.
class WebEngineFixture
{
public:
    WebEngineFixture()
    {
        m_window = std::make_unique<QQuickView>();
        m_window->resize(1024, 768);
        m_profile = new QQuickWebEngineProfile(m_window.get()); // no storage name: off the record

        QQmlComponent component(m_window->engine());
        component.setData(webViewQml(), QUrl(QStringLiteral("qrc:/TestUtils/WebView.qml")));
        QObject *object = component.beginCreate(m_window->rootContext());
        if (!object) {
            qWarning() << "WebEngineFixture:" << component.errorString();
            return;
        }
        object->setProperty("profile", QVariant::fromValue(m_profile.data()));
        object->setProperty("verbose", qEnvironmentVariableIsSet("QUILLMERE_TEST_VERBOSE"));
        component.completeCreate();
        m_view = qobject_cast<QQuickItem *>(object);
        m_view->setParentItem(m_window->contentItem());
        m_view->setParent(m_window.get());
        m_window->show();
    }

    QQuickView *window() const { return m_window.get(); }
    /// The WebEngineView item; null when the QML could not be created.
    QQuickItem *view() const { return m_view; }
    QQuickWebEngineProfile *profile() const { return m_profile; }

private:
    std::unique_ptr<QQuickView> m_window;
    QPointer<QQuickWebEngineProfile> m_profile;
    QPointer<QQuickItem> m_view;
};

/// Loads \a url into \a view and waits for the main frame to finish; true when it succeeded.
/// After a failure, view->property("lastErrorCode") holds the network error code.
inline bool loadSync(QQuickItem *view, const QUrl &url, int timeout = 30000)
{
    if (!view)
        return false;
    QSignalSpy spy(view, SIGNAL(loadFinished(bool)));
    view->setProperty("url", url);
    if (!spy.wait(TestTimeout::scaled(timeout)))
        return false;
    const bool ok = spy.last().at(0).toBool();
    if (!ok && qEnvironmentVariableIsSet("QUILLMERE_TEST_VERBOSE")) {
        qInfo() << "load of" << url << "failed:" << view->property("lastErrorCode").toInt()
                << view->property("lastErrorString").toString();
    }
    return ok;
}

/// Runs \a script in the page of \a view and returns its result (invalid on time-out).
inline QVariant runJavaScriptSync(QQuickItem *view, const QString &script, int timeout = 30000)
{
    if (!view)
        return {};
    static int nextToken = 0;
    const int token = ++nextToken;
    QSignalSpy spy(view, SIGNAL(scriptFinished(int, QVariant)));
    QMetaObject::invokeMethod(view, "runScript", Q_ARG(QVariant, token), Q_ARG(QVariant, script));
    timeout = TestTimeout::scaled(timeout);
    QElapsedTimer timer;
    timer.start();
    int seen = 0;
    while (timer.elapsed() < timeout) {
        for (; seen < spy.count(); ++seen) {
            if (spy.at(seen).at(0).toInt() == token)
                return spy.at(seen).at(1);
        }
        spy.wait(qMax<qint64>(1, timeout - timer.elapsed()));
    }
    for (; seen < spy.count(); ++seen) {
        if (spy.at(seen).at(0).toInt() == token)
            return spy.at(seen).at(1);
    }
    return {};
}

/// Evaluates \a script repeatedly until it yields true or \a timeout passes.
inline bool waitForJavaScript(QQuickItem *view, const QString &script, int timeout = 30000)
{
    return QTest::qWaitFor([&] { return runJavaScriptSync(view, script, timeout).toBool(); },
                           TestTimeout::scaled(timeout));
}

/// Waits until the view shows the page at its scroll position: the position the page script
/// has scrolled to has reached the view (which draws and takes the mouse there).
inline bool waitForScrolledView(QQuickItem *view, int timeout = 30000)
{
    const QVariant scrollY = runJavaScriptSync(view, QStringLiteral("window.scrollY"), timeout);
    if (!scrollY.isValid())
        return false;
    const qreal zoom = view->property("zoomFactor").toReal();
    return QTest::qWaitFor(
        [&] {
            return qAbs(view->property("scrollPosition").toPointF().y() - scrollY.toReal() * zoom)
                < 1.0;
        },
        TestTimeout::scaled(timeout));
}

/// Waits until the element that \a element evaluates to is opaque with its animations (a
/// fade-in) finished.
inline bool waitForOpaque(QQuickItem *view, const QString &element, int timeout = 30000)
{
    return waitForJavaScript(view,
                             QStringLiteral("(e => getComputedStyle(e).opacity === '1' && "
                                            "e.getAnimations().every(a => a.playState === "
                                            "'finished'))(%1)")
                                 .arg(element),
                             timeout);
}

} // namespace TestUtils

/// Test main for web-engine tests: the web engine must be initialised before the application.
#define QUILLMERE_WEBENGINE_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QtWebEngine::initialize();                                                                 \
        QGuiApplication app(argc, argv);                                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
