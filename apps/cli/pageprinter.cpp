// An offscreen web view that shows report pages through the "report" scheme and prints them.
#include "pageprinter.h"
#include "clilogging.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QtWebEngine/qquickwebengineprofile.h>
#include <QtWebEngine/qtwebengineglobal.h>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QUrl printViewUrl(QStringLiteral("qrc:/quillmere-report/PrintView.qml"));

bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

bool sandboxTurnedOff()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
               .contains(QLatin1String("--no-sandbox"));
}

// Set while the web engine starts as root with its sandbox on: Chromium then ends the whole
// process at once, and only an exit handler can still explain why.
bool sandboxFailureLikely = false;

void explainSandboxFailureAtExit()
{
    if (sandboxFailureLikely)
        PagePrinter::explainSandboxFailure();
}

} // namespace

void PagePrinter::prepareApplication()
{
    // The tool never shows its window: without a choice of the caller it needs no display and
    // no graphics hardware. Printing does not depend on how the view is composited.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
        && !qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    ReportSchemeHandler::registerUrlScheme();
    QtWebEngine::initialize();
    std::atexit(explainSandboxFailureAtExit);
}

PagePrinter::PagePrinter()
{
    // The web engine starts with the first profile.
    sandboxFailureLikely = runsAsRoot() && !sandboxTurnedOff();
    createView();
}

PagePrinter::~PagePrinter()
{
    sandboxFailureLikely = false;
    // Pages go before their profile, the profile before the scheme handler it uses.
    delete m_view;
    delete m_profile;
    m_window.reset();
}

void PagePrinter::createView()
{
    m_window = std::make_unique<QQuickView>();
    m_window->resize(1280, 1024);
    m_profile = new QQuickWebEngineProfile(m_window.get()); // no storage name: off the record
    m_profile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), &m_schemeHandler);

    QQmlComponent component(m_window->engine(), printViewUrl);
    QObject *object = component.beginCreate(m_window->rootContext());
    if (!object) {
        m_errorString = component.errorString().trimmed();
        return;
    }
    object->setProperty("profile", QVariant::fromValue(m_profile.data()));
    component.completeCreate();
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        delete object;
        m_errorString = QStringLiteral("the print view is no item");
        return;
    }
    view->setParent(m_window.get());
    view->setParentItem(m_window->contentItem());

    connect(view, SIGNAL(loadEnded(bool, int, QString)), this,
            SLOT(onLoadEnded(bool, int, QString)));
    connect(view, SIGNAL(scriptReturned(int, QVariant)), this,
            SLOT(onScriptReturned(int, QVariant)));
    connect(view, SIGNAL(renderProcessEnded(int, int)), this, SLOT(onRenderProcessEnded(int, int)));
    connect(view, SIGNAL(consoleMessage(int, QString, int, QString)), this,
            SLOT(onConsoleMessage(int, QString, int, QString)));
    connect(view, SIGNAL(pdfPrintingFinished(QString, bool)), this,
            SLOT(onPdfPrintingFinished(QString, bool)));
    m_view = view;
    m_window->show();
}

void PagePrinter::setReportDevice(QIODevice *device)
{
    m_schemeHandler.setReportDevice(device);
}

bool PagePrinter::waitUntil(const std::function<bool()> &done, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (m_renderProcessEnded || deadline.hasExpired())
            return false;
        QEventLoop loop;
        connect(this, &PagePrinter::stateChanged, &loop, &QEventLoop::quit);
        // stateChanged ends the wait; the timer only bounds it.
        const qint64 interval
            = deadline.isForever() ? 1000 : qBound<qint64>(1, deadline.remainingTime(), 1000);
        QTimer::singleShot(interval, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool PagePrinter::load(const QUrl &url)
{
    if (!m_view || m_renderProcessEnded)
        return false;
    m_loadEnded = false;
    m_view->setProperty("url", url);
    // A conversion always ends, and so does the page that streams it: no time limit.
    waitUntil([this] { return m_loadEnded; }, -1);
    sandboxFailureLikely = false; // the web engine runs: whatever happens now has other reasons
    return m_loadEnded && m_loadSucceeded;
}

QVariant PagePrinter::runScript(const QString &script, bool *ok, int timeout)
{
    if (ok)
        *ok = false;
    if (!m_view || m_renderProcessEnded)
        return {};
    const int token = ++m_scriptToken;
    QMetaObject::invokeMethod(m_view, "runScript", Q_ARG(QVariant, token), Q_ARG(QVariant, script));
    if (!waitUntil([this, token] { return m_returnedToken == token; }, timeout))
        return {};
    if (ok)
        *ok = true;
    return m_scriptResult;
}

bool PagePrinter::waitForCondition(const QString &condition, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        bool ok = false;
        const QVariant result
            = runScript(condition, &ok, qMax<qint64>(1, deadline.remainingTime()));
        if (!ok)
            return false;
        if (result.toBool())
            return true;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return false;
}

bool PagePrinter::printToPdf(const QString &filePath, QPageSize::PageSizeId pageSize,
                             QPageLayout::Orientation orientation)
{
    if (!m_view || m_renderProcessEnded)
        return false;
    m_printEnded = false;
    m_printSucceeded = false;
    QMetaObject::invokeMethod(m_view, "printPage", Q_ARG(QVariant, filePath),
                              Q_ARG(QVariant, static_cast<int>(pageSize)),
                              Q_ARG(QVariant, static_cast<int>(orientation)));
    waitUntil([this] { return m_printEnded; }, -1);
    return m_printEnded && m_printSucceeded && QFileInfo(filePath).size() > 0;
}

void PagePrinter::onLoadEnded(bool succeeded, int errorCode, const QString &errorString)
{
    if (!succeeded)
        qCInfo(lcCli) << "page load failed:" << errorCode << errorString;
    m_loadEnded = true;
    m_loadSucceeded = succeeded;
    emit stateChanged();
}

void PagePrinter::onScriptReturned(int token, const QVariant &result)
{
    m_returnedToken = token;
    m_scriptResult = result;
    emit stateChanged();
}

void PagePrinter::onRenderProcessEnded(int status, int exitCode)
{
    qCWarning(lcCli, "render process terminated: status %d exit code %d", status, exitCode);
    // Chromium refuses to run its sandbox as root; the render process then dies before the
    // first page has loaded.
    if (sandboxFailureLikely) {
        sandboxFailureLikely = false;
        explainSandboxFailure();
    }
    m_renderProcessEnded = true;
    emit stateChanged();
}

void PagePrinter::explainSandboxFailure()
{
    QTextStream(stderr)
        << "quillmere-report: the web engine stopped at once: run as root, its sandbox cannot "
           "start. Run as an ordinary user, or set QTWEBENGINE_DISABLE_SANDBOX=1 in the "
           "environment if you accept running the web engine without its sandbox.\n";
}

void PagePrinter::onConsoleMessage(int level, const QString &message, int lineNumber,
                                   const QString &sourceId)
{
    qCInfo(lcCli).noquote() << QStringLiteral("js console message: level %1 string %2 lineNumber "
                                              "%3 source %4")
                                   .arg(level)
                                   .arg(message)
                                   .arg(lineNumber)
                                   .arg(sourceId);
}

void PagePrinter::onPdfPrintingFinished(const QString &filePath, bool success)
{
    Q_UNUSED(filePath)
    m_printEnded = true;
    m_printSucceeded = success;
    emit stateChanged();
}
