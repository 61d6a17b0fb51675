// Test host of the report window: creates "ReportWindow" from the module in the build tree,
// finds its items by object name, runs scripts in its report page and holds a report file back
// while it is being "generated" (a named pipe that the test fills when it chooses).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include "testtimeout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace WindowTest {

/// Where the view model keeps its settings; removed before each window so every test starts
/// from the defaults.
inline QString settingsFilePath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                           + QStringLiteral("/../Report Viewer for TERVO Suite/rv.conf"));
}

inline QString sampleReportPath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

/// Depth-first search through the visual item tree and the object tree.
inline QObject *findByName(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        const auto children = item->childItems();
        for (QQuickItem *child : children) {
            if (QObject *found = findByName(child, name))
                return found;
        }
    }
    const auto children = root->children();
    for (QObject *child : children) {
        if (qobject_cast<QQuickItem *>(child) && qobject_cast<QQuickItem *>(root)
            && static_cast<QQuickItem *>(child)->parentItem() == root)
            continue; // already visited as a child item
        if (QObject *found = findByName(child, name))
            return found;
    }
    return nullptr;
}

/// Keeps the converter's worker busy until release(): a CSV export into a named pipe waits in
/// open() until a reader comes. Requests made meanwhile (a new conversion) queue behind it, so
/// the window stays in the state "being generated" for as long as the test needs.
class WorkerBlock
{
public:
    WorkerBlock()
    {
        m_path = m_dir.filePath(QStringLiteral("sample-report.csv"));
        m_valid = mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
    ~WorkerBlock() { release(); }

    bool isValid() const { return m_valid; }
    /// The folder for the view model's csvFolder: the export of "sample-report" lands in the pipe.
    QUrl folder() const { return QUrl::fromLocalFile(m_dir.path()); }

    /// Reads the pipe empty on a thread of its own, which lets the worker go on.
    void release()
    {
        if (!m_valid || m_released)
            return;
        m_released = true;
        const QByteArray path = QFile::encodeName(m_path);
        std::thread([path] {
            const int fd = ::open(path.constData(), O_RDONLY);
            if (fd < 0)
                return;
            char buffer[65536];
            while (::read(fd, buffer, sizeof buffer) > 0) { }
            ::close(fd);
        }).detach();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
    bool m_released = false;
};

// Runs scripts in the window's report page and records what the page's handlers saw.
inline QByteArray probeQml()
{
    return QByteArrayLiteral(R"QML(
import QtQuick 2.9
import QtWebEngine 1.10
import ARVENKO.Utilities 1.0

QtObject {
    property var view

    function setLocale(locale) {
        TranslationManager.setLocale(locale);
    }
    function locale() {
        return TranslationManager.locale;
    }
    property bool lastContextMenuAccepted: false
    property int contextMenuRequests: 0
    signal scriptFinished(int token, var result)

    function runScript(token, script) {
        view.runJavaScript(script, function (result) { scriptFinished(token, result); });
    }

    property Connections viewConnections: Connections {
        target: view
        function onContextMenuRequested(request) {
            lastContextMenuAccepted = request.accepted;
            contextMenuRequests += 1;
        }
    }
}
)QML");
}

class WindowHost
{
public:
    WindowHost()
    {
        QFile::remove(settingsFilePath());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
        QQmlComponent component(m_engine.get());
        component.setData(
            QByteArrayLiteral("import QtQuick 2.9\n"
                              "import ARVENKO.Quillmere.ReportViewer 1.0\n"
                              "ReportWindow { windowedWidth: 1280; windowedHeight: 860 }\n"),
            QUrl(QStringLiteral("qrc:/tst_reportwindow/Host.qml")));
        QObject *created = component.create();
        if (!created) {
            m_errors = component.errorString();
            return;
        }
        m_window = qobject_cast<QQuickWindow *>(created);
        if (!m_window) {
            delete created;
            return;
        }
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window, TestTimeout::scaled(30000))) {
            m_errors = QStringLiteral("the report window was not exposed");
            return;
        }
        QQmlComponent probeComponent(m_engine.get());
        probeComponent.setData(probeQml(), QUrl(QStringLiteral("qrc:/tst_reportwindow/Probe.qml")));
        m_probe = probeComponent.beginCreate(m_engine->rootContext());
        if (!m_probe) {
            m_errors = probeComponent.errorString();
            return;
        }
        m_probe->setProperty("view", QVariant::fromValue<QObject *>(object("webView")));
        probeComponent.completeCreate();
    }

    ~WindowHost()
    {
        delete m_probe;
        if (m_window) {
            m_window->close();
            delete m_window;
        }
        // The view model writes its settings and waits for its worker when it goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QString errors() const { return m_errors; }
    QQuickWindow *window() const { return m_window; }
    QObject *probe() const { return m_probe; }

    QObject *object(const char *name) const
    {
        if (!m_window)
            return nullptr;
        return findByName(m_window->contentItem(), QLatin1String(name));
    }
    QQuickItem *item(const char *name) const { return qobject_cast<QQuickItem *>(object(name)); }

    QObject *viewModel() const
    {
        return m_window ? m_window->property("viewModel").value<QObject *>() : nullptr;
    }
    QObject *optionsVM() const
    {
        QObject *vm = viewModel();
        return vm ? vm->property("optionsVM").value<QObject *>() : nullptr;
    }
    QQuickItem *webView() const { return item("webView"); }

    int webViewReady() const { return webView()->property("webViewReady").toInt(); }
    bool webViewLoading() const { return webView()->property("loading").toBool(); }

    /// True once the last load has been generated, loaded and has had its options applied.
    bool isIdle() const
    {
        QObject *vm = viewModel();
        return vm && !vm->property("reportBeingGenerated").toBool() && !webViewLoading()
            && webViewReady() == 0;
    }

    bool waitIdle(int timeout = 60000) const
    {
        timeout = TestTimeout::scaled(timeout);
        QElapsedTimer timer;
        timer.start();
        // Two consecutive idle observations, so that a script queued just now has its turn.
        int idleRounds = 0;
        while (timer.elapsed() < timeout) {
            idleRounds = isIdle() ? idleRounds + 1 : 0;
            if (idleRounds >= 3)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    /// Calls the window's loadFile() with \a url.
    void loadFile(const QUrl &url) const
    {
        QMetaObject::invokeMethod(m_window, "loadFile", Q_ARG(QVariant, QVariant(url)));
    }

    bool loadReport(const QString &path) const
    {
        loadFile(QUrl::fromLocalFile(path));
        return waitIdle() && viewModel()->property("reportGenerated").toBool()
            && viewModel()->property("reportFileLoaded").toBool();
    }

    QVariant runJavaScript(const QString &script, int timeout = 30000) const
    {
        static int nextToken = 0;
        const int token = ++nextToken;
        QSignalSpy spy(m_probe, SIGNAL(scriptFinished(int, QVariant)));
        QMetaObject::invokeMethod(m_probe, "runScript", Q_ARG(QVariant, token),
                                  Q_ARG(QVariant, script));
        timeout = TestTimeout::scaled(timeout);
        QElapsedTimer timer;
        timer.start();
        int seen = 0;
        while (timer.elapsed() < timeout) {
            for (; seen < spy.count(); ++seen) {
                if (spy.at(seen).at(0).toInt() == token)
                    return spy.at(seen).at(1);
            }
            spy.wait(50);
        }
        return {};
    }

    QPoint centerOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    /// Clicks the middle of \a item with the mouse, once the item can take the click (see
    /// waitClickable()).
    void click(QQuickItem *item) const
    {
        waitClickable(item);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centerOf(item));
    }

    /// Waits until \a item is enabled, has kept its place for a few frames and, unless it lies
    /// in a dialog, no dialog's dimmer covers the window (a closing modal dialog's dimmer still
    /// takes clicks while it fades). Says what still stood in the way when that takes too long;
    /// the click then goes ahead and the test's next check tells what it missed.
    bool waitClickable(QQuickItem *item) const
    {
        const bool inPopup = isInPopup(item);
        QPointF seen(-1e9, -1e9);
        int stillRounds = 0;
        QElapsedTimer timer;
        timer.start();
        QString obstacle;
        while (timer.elapsed() < TestTimeout::scaled(10000)) {
            const QPointF now = item->mapToScene(QPointF());
            stillRounds = now == seen ? stillRounds + 1 : 0;
            seen = now;
            if (!item->isEnabled() || !item->isVisible())
                obstacle = QStringLiteral("it is disabled or hidden");
            else if (!inPopup && dimmerShown())
                obstacle = QStringLiteral("a dialog's dimmer covers the window");
            else if (stillRounds < 2)
                obstacle = QStringLiteral("it is still moving");
            else
                return true;
            QTest::qWait(10);
        }
        qWarning().noquote() << "clicking" << item->objectName() << "although" << obstacle;
        return false;
    }

    static bool isInPopup(const QQuickItem *item)
    {
        for (; item; item = item->parentItem()) {
            if (item->inherits("QQuickPopupItem"))
                return true;
        }
        return false;
    }

    /// Whether a dimmer (an item of the popup overlay that is not a popup itself) is shown.
    bool dimmerShown() const
    {
        for (QQuickItem *layer : m_window->contentItem()->childItems()) {
            if (!layer->inherits("QQuickOverlay"))
                continue;
            for (const QQuickItem *child : layer->childItems()) {
                if (child->isVisible() && child->opacity() > 0
                    && !child->inherits("QQuickPopupItem"))
                    return true;
            }
        }
        return false;
    }

    /// Scrolls the Flickable around \a first so that \a first and \a last (default: \a first)
    /// are both in its visible part and have stayed put there for a few frames; true when they
    /// have. Rows of a dialog may still grow to their full height after they appear (a list's
    /// delegates measure themselves), which moves the items below them: a click aimed before
    /// that would land elsewhere.
    bool scrollIntoView(QQuickItem *first, QQuickItem *last = nullptr) const
    {
        if (!last)
            last = first;
        QQuickItem *flickable = first->parentItem();
        // The dialog's Flickable, not the list views (Flickables too) that hold the rows.
        while (
            flickable
            && (!flickable->inherits("QQuickFlickable") || flickable->inherits("QQuickItemView")))
            flickable = flickable->parentItem();
        if (!flickable)
            return false;
        QQuickItem *content = flickable->property("contentItem").value<QQuickItem *>();
        const auto scroll = [&] {
            const qreal top = qMin(first->mapToItem(content, QPointF()).y(),
                                   last->mapToItem(content, QPointF()).y());
            const qreal bottom = qMax(first->mapToItem(content, QPointF(0, first->height())).y(),
                                      last->mapToItem(content, QPointF(0, last->height())).y());
            const qreal contentHeight = flickable->property("contentHeight").toReal();
            const qreal wanted = (top + bottom - flickable->height()) / 2;
            const qreal contentY
                = qBound<qreal>(0, wanted, qMax<qreal>(0, contentHeight - flickable->height()));
            flickable->setProperty("contentY", contentY);
        };
        const auto inView = [&] {
            const qreal viewTop = flickable->mapToScene(QPointF()).y();
            const qreal viewBottom = viewTop + flickable->height();
            return first->mapToScene(QPointF()).y() >= viewTop
                && last->mapToScene(QPointF()).y() >= viewTop
                && first->mapToScene(QPointF(0, first->height())).y() <= viewBottom
                && last->mapToScene(QPointF(0, last->height())).y() <= viewBottom;
        };
        const auto place = [&] {
            return QRectF(first->mapToScene(QPointF()),
                          last->mapToScene(QPointF(last->width(), last->height())));
        };
        scroll();
        QRectF seen;
        int stillRounds = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < TestTimeout::scaled(30000)) {
            if (!inView()) {
                scroll();
                stillRounds = 0;
            }
            const QRectF now = place();
            stillRounds = now == seen && inView() ? stillRounds + 1 : 0;
            seen = now;
            if (stillRounds >= 3)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    /// The themed button labelled \a text inside \a container (the buttons of a dialog).
    QQuickItem *buttonWithText(QQuickItem *container, const QString &text) const
    {
        if (!container)
            return nullptr;
        const auto children = container->childItems();
        for (QQuickItem *child : children) {
            if (child->isVisible() && child->metaObject()->indexOfProperty("text") >= 0
                && child->metaObject()->indexOfSignal("clicked()") >= 0
                && child->property("text").toString() == text)
                return child;
            if (QQuickItem *found = buttonWithText(child, text))
                return found;
        }
        return nullptr;
    }

    /// Saves a picture of the window as \a name.png under the build tree's screenshots folder.
    QString screenshot(const QString &name) const
    {
        const QString folder = QStringLiteral(QUILLMERE_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        // A few fresh frames, so that the web view's last frame is in the window.
        QSignalSpy frames(m_window.data(), &QQuickWindow::frameSwapped);
        for (int i = 0; i < 3; ++i) {
            m_window->update();
            if (!QTest::qWaitFor([&frames, i] { return frames.count() > i; },
                                 TestTimeout::scaled(5000)))
                break;
        }
        QImage image = m_window->grabWindow();
        // The software renderer on the offscreen platform grabs nothing; the platform's screen
        // keeps the window's last frame.
        if (image.isNull())
            image = m_window->screen()->grabWindow(m_window->winId()).toImage();
        if (image.isNull() || !image.save(path))
            qWarning() << "could not save a picture of the window as" << path << image.size();
        return path;
    }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_probe;
    QString m_errors;
};

} // namespace WindowTest
