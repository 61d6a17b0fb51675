// The viewer application: a report dropped onto its window opens, other drops are refused, and
// as root without the sandbox switch it explains itself instead of dying in the web engine.
#include "reportfiledrophandler.h"

#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngine>

#include <unistd.h>

#include <memory>

namespace {

QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

std::unique_ptr<QMimeData> urlData(const QList<QUrl> &urls, const QString &text = QString())
{
    auto data = std::make_unique<QMimeData>();
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

/// Sends a drag to \a window as the platform delivers one: enter, move, then drop at the centre.
/// Returns whether the drop was accepted.
bool dropOnto(QQuickWindow *window, const QMimeData *data)
{
    const QPoint centre(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void droppedReport_data();
    void droppedReport();
    /// Guards against a dropped report being ignored (or opened by the web view in place of the
    /// report page).
    void droppedReportOpens();
    void otherDropsAreRefused_data();
    void otherDropsAreRefused();
    void textOptionsNeedNoDisplay_data();
    /// Guards against --help and --version aborting without a display.
    void textOptionsNeedNoDisplay();
    /// Guards against the viewer dying as root with only Chromium's "--no-sandbox" message.
    void rootWithSandboxGetsAHint();

private:
    struct Window
    {
        std::unique_ptr<QQmlEngine> engine;
        QQuickWindow *window = nullptr;
        QString errors;
        ~Window() { delete window; }
    };
    static std::unique_ptr<Window> createWindow();
};

std::unique_ptr<TestViewer::Window> TestViewer::createWindow()
{
    auto result = std::make_unique<Window>();
    result->engine = std::make_unique<QQmlEngine>();
    result->engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
    QQmlComponent component(result->engine.get());
    component.setData(QByteArrayLiteral("import ARVENKO.Quillmere.ReportViewer 1.0\n"
                                        "ReportWindow {}\n"),
                      QUrl(QStringLiteral("qrc:/tst_viewer/Viewer.qml")));
    QObject *created = component.create();
    result->errors = component.errorString();
    result->window = qobject_cast<QQuickWindow *>(created);
    if (!result->window) {
        delete created;
        return result;
    }
    new ReportFileDropHandler(result->window);
    result->window->show();
    return result;
}

void TestViewer::droppedReport_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QUrl>("report");

    const QUrl sample = QUrl::fromLocalFile(samplePath());
    QTest::newRow("one local file") << QList<QUrl> {sample} << sample;
    QTest::newRow("two local files") << QList<QUrl> {sample, sample} << QUrl();
    QTest::newRow("a web link") << QList<QUrl> {QUrl(QStringLiteral("https://example.org/a.kvxml"))}
                                << QUrl();
    QTest::newRow("no URL at all") << QList<QUrl> {} << QUrl();
}

void TestViewer::droppedReport()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QUrl, report);
    const auto data = urlData(urls, QStringLiteral("some text"));
    QCOMPARE(ReportFileDropHandler::droppedReport(data.get()), report);
}

void TestViewer::droppedReportOpens()
{
    const auto host = createWindow();
    QVERIFY2(host->window, qPrintable(host->errors));
    QTRY_VERIFY_WITH_TIMEOUT(host->window->isExposed(), 30000);
    QTRY_VERIFY(host->window->property("viewModel").value<QObject *>());
    auto *handler = host->window->findChild<ReportFileDropHandler *>();
    QVERIFY(handler);
    QSignalSpy dropped(handler, &ReportFileDropHandler::reportDropped);

    const auto data = urlData({QUrl::fromLocalFile(samplePath())});
    QVERIFY(dropOnto(host->window, data.get()));
    QCOMPARE(dropped.count(), 1);
    QObject *viewModel = host->window->property("viewModel").value<QObject *>();
    QTRY_VERIFY(viewModel->property("reportFileLoaded").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(host->window->property("generatedHtml")
                                 .toString()
                                 .contains(QLatin1String("Baltic Transformer Works")),
                             60000);
    // The window goes only once its page scripts have answered.
    QTRY_VERIFY_WITH_TIMEOUT(host->window->property("pageIdle").toBool(), 30000);
}

void TestViewer::otherDropsAreRefused_data()
{
    QTest::addColumn<QList<QUrl>>("urls");

    const QUrl sample = QUrl::fromLocalFile(samplePath());
    QTest::newRow("two reports") << QList<QUrl> {sample, sample};
    QTest::newRow("a web link") << QList<QUrl> {QUrl(QStringLiteral("https://example.org/"))};
}

void TestViewer::otherDropsAreRefused()
{
    QFETCH(QList<QUrl>, urls);
    const auto host = createWindow();
    QVERIFY2(host->window, qPrintable(host->errors));
    QTRY_VERIFY_WITH_TIMEOUT(host->window->isExposed(), 30000);
    QTRY_VERIFY(host->window->property("viewModel").value<QObject *>());

    const auto data = urlData(urls);
    QVERIFY(!dropOnto(host->window, data.get()));
    QObject *viewModel = host->window->property("viewModel").value<QObject *>();
    QVERIFY(!viewModel->property("reportFileLoaded").toBool());
}

void TestViewer::textOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("[REPORT]");
    QTest::newRow("version") << QStringLiteral("--version") << QStringLiteral(QUILLMERE_VERSION);
}

void TestViewer::textOptionsNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer"), {option});
    QVERIFY(viewer.waitForFinished(60000));
    const QString output = QString::fromUtf8(viewer.readAllStandardOutput());
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 0);
    QVERIFY2(output.contains(expected), qPrintable(output));
}

void TestViewer::rootWithSandboxGetsAHint()
{
    if (geteuid() != 0)
        QSKIP("the web engine's sandbox starts for ordinary users");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer"), {samplePath()});
    QVERIFY(viewer.waitForFinished(60000));
    const QString errors = QString::fromUtf8(viewer.readAllStandardError());
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 1);
    QVERIFY2(errors.contains(QLatin1String("its sandbox cannot start. Run as an ordinary user, or "
                                           "set QTWEBENGINE_DISABLE_SANDBOX=1")),
             qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("--no-sandbox")), qPrintable(errors));
}

int main(int argc, char **argv)
{
    // Settings, web storage and caches of this run stay in a folder of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ARVENKO"));
    TestViewer tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_viewer.moc"
