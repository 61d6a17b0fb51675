// The viewer application: a report dropped onto its window opens, other drops are refused, a
// report named by bytes that are not valid text shows and exports under its own name, files
// that are not regular files are refused, and as root without the sandbox switch it explains
// itself instead of dying in the web engine.
#include "nonregularfiles.h"
#include "reportfiledrophandler.h"
#include "viewerarguments.h"
#include "warningguard.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngine>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// Tests the viewer in two ways. Some tests build the report window in this process through
// createWindow() and drive it by the names of its properties and functions; others start the built
// program and judge its exit code and output. Window tests wait for the window to be exposed
// before they act, and those that open a report also wait for the page to become idle before the
// window goes. main() points settings, data and caches to a temporary folder before the
// application object exists, and started viewers inherit that environment.
QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

// Either part is set only when it is not empty, so the data can also stand for a drag without
// URLs. The caller owns the result and has to keep it until the drag is over, because the events
// hold just a pointer to it.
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
    // The scene's middle is given in window coordinates, so the window needs its final size before
    // the call.
    const QPoint centre(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // A refused move ends the drag without a drop event, so the caller gets false whether the move
    // or the drop is turned down.
    if (!move.isAccepted())
        return false;
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls each _data slot
// before its test. Window tests build a window of their own, so a report opened in one does not
// carry over to the next.
class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::installForWebEngine(); }
    void droppedReport_data();
    void droppedReport();
    /// Guards against a dropped report being ignored (or opened by the web view in place of the
    /// report page).
    void droppedReportOpens();
    void otherDropsAreRefused_data();
    void otherDropsAreRefused();
    void reportNamedWithInvalidText_data();
    /// Guards against the window showing "/proc/self/fd/N" for such a report and naming its
    /// exports "N.csv", "N.pdf" and "N_screenshot-at_...".
    void reportNamedWithInvalidText();
    void nonRegularReportIsRefused_data();
    /// Guards against a named pipe blocking the viewer for good.
    void nonRegularReportIsRefused();
    void buttonLabelsAreWhole_data();
    /// Guards against the window's buttons cutting their labels ("Bericht als PDF spe...") or
    /// letting them touch in German and Japanese at 1280 pixels.
    void buttonLabelsAreWhole();
    void textOptionsNeedNoDisplay_data();
    /// Guards against --help and --version aborting without a display.
    void textOptionsNeedNoDisplay();
    /// Guards against the viewer dying as root with only Chromium's "--no-sandbox" message.
    void rootWithSandboxGetsAHint();

private:
    // Keeps a window together with the engine its QML runs in. Tests hold it through a unique_ptr
    // and check window before any other use, since it is null when the QML could not be created.
    struct Window
    {
        std::unique_ptr<QQmlEngine> engine;
        QQuickWindow *window = nullptr;
        // The component's error text, shown when there is no window.
        QString errors;
        // The body of a destructor runs before the members are destroyed, so the window goes while
        // its engine still exists. Leaving the deletion to a later moment would break that order.
        ~Window() { delete window; }
    };
    static std::unique_ptr<Window> createWindow(const QSize &size = QSize());
};

/// The report window as the viewer creates it; \a size is its size when windowed (the default
/// from the screen when empty). Its setLocale(name) switches the language.
std::unique_ptr<TestViewer::Window> TestViewer::createWindow(const QSize &size)
{
    auto result = std::make_unique<Window>();
    result->engine = std::make_unique<QQmlEngine>();
    // Has to come before setData(), which already resolves the imports.
    result->engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
    QQmlComponent component(result->engine.get());
    // Each arg() call replaces every place with the lowest number, so one value fills two
    // bindings. QSize(1280, 800) gives "windowedWidth: 1280; windowedHeight: 800; width: 1280;
    // height: 800;". A default QSize is empty and adds no bindings.
    const QString sizeBindings = size.isEmpty()
        ? QString()
        : QStringLiteral("windowedWidth: %1; windowedHeight: %2; width: %1; height: %2;")
              .arg(size.width())
              .arg(size.height());
    // The window is written as inline QML so that the size bindings and the setLocale() function
    // can be added to it. That function makes TranslationManager reachable from C++ through
    // invokeMethod(). The URL names the text in error messages.
    component.setData(
        QStringLiteral("import ARVENKO.Utilities 1.0\n"
                       "import ARVENKO.Quillmere.ReportViewer 1.0\n"
                       "ReportWindow { %1\n"
                       "    function setLocale(name) { TranslationManager.setLocale(name); }\n"
                       "}\n")
            .arg(sizeBindings)
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/tst_viewer/Viewer.qml")));
    QObject *created = component.create();
    result->errors = component.errorString();
    result->window = qobject_cast<QQuickWindow *>(created);
    // Covers both a failed creation, where created is null and deleting it does nothing, and a
    // root object that is not a window, which would otherwise leak.
    if (!result->window) {
        delete created;
        return result;
    }
    // Belongs to the window from here on: droppedReportOpens() looks it up among the window's
    // children.
    new ReportFileDropHandler(result->window);
    // Showing a window takes effect later, through the event loop, which is why the tests wait for
    // isExposed().
    result->window->show();
    return result;
}

// An empty URL in the report column means that the drop is not a report to open.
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

// Calls the static check directly, without a window. Text is added to every row, so the row
// without URLs also shows that text alone is not taken for a report.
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
    // The view model is read through the property system because the window's type is defined in
    // QML. The wait allows for it being set after the window is created.
    QTRY_VERIFY(host->window->property("viewModel").value<QObject *>());
    auto *handler = host->window->findChild<ReportFileDropHandler *>();
    QVERIFY(handler);
    // The spy has to exist before the drop, or it would miss the signal.
    QSignalSpy dropped(handler, &ReportFileDropHandler::reportDropped);

    const auto data = urlData({QUrl::fromLocalFile(samplePath())});
    QVERIFY(dropOnto(host->window, data.get()));
    // Checked without waiting: sendEvent() delivers at once, so the signal must have come by the
    // time dropOnto() returns.
    QCOMPARE(dropped.count(), 1);
    QObject *viewModel = host->window->property("viewModel").value<QObject *>();
    // Loading comes in two stages: first the report file is read, then the page is generated,
    // which gets the longer limit of a minute. The text looked for stands in the sample report.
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

// The same two conditions as for an accepted drop are awaited first, so a refusal cannot come
// merely from a window that is not ready.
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

void TestViewer::reportNamedWithInvalidText_data()
{
    // Kept as bytes, because a name that is not valid UTF-8 would not survive the way through
    // QString.
    QTest::addColumn<QByteArray>("folderName");
    QTest::addColumn<bool>("exportsBesideTheReport");

    QTest::newRow("file name") << QByteArray("reports") << true;
    // The folder cannot be named in text either: exports go to the home folder (this test's
    // desktop does not exist).
    QTest::newRow("folder name too") << QByteArray("reports\xfe") << false;
}

void TestViewer::reportNamedWithInvalidText()
{
    QFETCH(QByteArray, folderName);
    QFETCH(bool, exportsBesideTheReport);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QByteArray folder = QFile::encodeName(work.path()) + '/' + folderName;
    // The bytes 0xff and 0xfe do not occur in UTF-8, so this name has no exact form as text. The
    // file is therefore made with system calls on the raw bytes instead of QFile.
    const QByteArray raw = folder + "/bad\xff\xfe.kvxml";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    // Runs before the temporary folder is removed, as it is declared later. The report goes first
    // because rmdir() takes only an empty folder; where exports lie beside it, rmdir() fails and
    // QTemporaryDir clears the rest.
    const auto removeRaw = qScopeGuard([&] {
        ::unlink(raw.constData());
        ::rmdir(folder.constData());
    });
    {
        QFile sample(samplePath());
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray content = sample.readAll();
        const int descriptor = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(descriptor >= 0);
        // Comparing with the full size makes a partial write fail here, not later as a damaged
        // report.
        QCOMPARE(::write(descriptor, content.constData(), size_t(content.size())),
                 ssize_t(content.size()));
        ::close(descriptor);
    }
    // Decoding puts U+FFFD in place of each byte it cannot read, so the two bad bytes become two
    // such characters. This is the name that the window and the exports should show.
    const QString shown = QFile::decodeName(raw);
    QVERIFY(shown.contains(QStringLiteral("/bad\uFFFD\uFFFD.kvxml")));
    const QString shownFolder = QFileInfo(shown).path();
    const QString exportFolder = exportsBesideTheReport ? shownFolder : QDir::homePath();

    // As the viewer's main() opens the report of its command line.
    const char *const argv[] = {"quillmere-viewer", raw.constData()};
    // Takes the readable name together with the raw arguments, since the bytes that lead to the
    // file are found only in argv. The path returned may differ from the shown name, and the
    // checks on the title below depend on that.
    const QStringList paths = ViewerArguments::openablePaths({shown}, 2, argv);
    QCOMPARE(paths.size(), 1);
    QVERIFY(ViewerArguments::refusal(paths.first(), shown).isEmpty());

    const auto host = createWindow();
    QVERIFY2(host->window, qPrintable(host->errors));
    QTRY_VERIFY_WITH_TIMEOUT(host->window->isExposed(), 30000);
    QTRY_VERIFY(host->window->property("viewModel").value<QObject *>());
    QObject *viewModel = host->window->property("viewModel").value<QObject *>();
    // A function declared in QML takes its arguments as QVariant, so the URL has to be passed as
    // one.
    QVERIFY(QMetaObject::invokeMethod(host->window, "loadFile",
                                      Q_ARG(QVariant, ViewerArguments::reportUrl(paths.first()))));
    QTRY_VERIFY_WITH_TIMEOUT(host->window->property("generatedHtml")
                                 .toString()
                                 .contains(QLatin1String("Baltic Transformer Works")),
                             60000);
    QTRY_VERIFY_WITH_TIMEOUT(host->window->property("pageIdle").toBool(), 30000);

    const QString title = host->window->title();
    QVERIFY2(title.contains(shown), qPrintable(title));
    QVERIFY2(!title.contains(QLatin1String("/proc/")), qPrintable(title));
    // The names come from the shown name of the report with a new ending, in the folder worked out
    // above: for the first row the report's own, for the second the home folder.
    QCOMPARE(viewModel->property("csvFileName").toString(),
             exportFolder + QStringLiteral("/bad\uFFFD\uFFFD.csv"));
    QCOMPARE(viewModel->property("pdfFileName").toString(),
             exportFolder + QStringLiteral("/bad\uFFFD\uFFFD.pdf"));
    QCOMPARE(viewModel->property("imgFolder").toUrl(), QUrl::fromLocalFile(exportFolder));
    QCOMPARE(viewModel->property("reportFolder").toUrl(), QUrl::fromLocalFile(exportFolder));
    // The second row ends here, so the test writes no exports into the home folder.
    if (!exportsBesideTheReport)
        return;

    // The exports land beside the report under its name.
    QVERIFY(QMetaObject::invokeMethod(viewModel, "exportAsCsv"));
    // Exporting goes on after the call returns. The end of the work is awaited first, and its
    // success is a separate flag.
    QTRY_VERIFY_WITH_TIMEOUT(!viewModel->property("csvBeingGenerated").toBool(), 30000);
    QVERIFY(viewModel->property("csvGenerationSuccessful").toBool());
    // This file's name really contains the U+FFFD characters, unlike the report's, so QFile can
    // open it in the ordinary way.
    QFile csv(shownFolder + QStringLiteral("/bad\uFFFD\uFFFD.csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
    QVERIFY(csv.readAll().contains("Bushing L1"));

    QVERIFY(QMetaObject::invokeMethod(viewModel, "saveImages"));
    QTRY_VERIFY_WITH_TIMEOUT(!viewModel->property("imagesBeingSaved").toBool(), 30000);
    QVERIFY(viewModel->property("imageSavingSuccessful").toBool());
    const QStringList images = QDir(shownFolder).entryList({QStringLiteral("*.png")}, QDir::Files);
    // Without this the loop below would pass when no image was written at all.
    QVERIFY(!images.isEmpty());
    for (const QString &image : images)
        QVERIFY2(image.startsWith(QStringLiteral("bad\uFFFD\uFFFD_screenshot-at_")),
                 qPrintable(image));
}

// The first column tells SpecialFiles what to create, the second holds the words the viewer has to
// use for it.
void TestViewer::nonRegularReportIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shownKind");

    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("a named pipe");
    QTest::newRow("named pipe named with invalid text")
        << QStringLiteral("fifo named with invalid text") << QStringLiteral("a named pipe");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("a folder");
    QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("a device");
    QTest::newRow("socket") << QStringLiteral("socket") << QStringLiteral("a socket");
}

// Starts the real program, because a viewer blocked on a pipe would block this test as well if it
// ran in the same process.
void TestViewer::nonRegularReportIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, shownKind);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The path comes back as bytes, for the sake of the row with invalid text, and is empty when
    // the file could not be made.
    const QByteArray report = SpecialFiles::create(work.path(), kind);
    QVERIFY2(!report.isEmpty(), qPrintable(kind));
    const auto removeReport = qScopeGuard([&report] { SpecialFiles::remove(report); });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copied environment already holds the values set in main(); the settings folder is
    // replaced so that each row starts with fresh settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    // Through the shell, which passes bytes that are not valid text as they are.
    viewer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec '%1' %2")
                      .arg(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer"),
                           SpecialFiles::shellWord(report))});
    // The result is kept until after the clean-up. A viewer that hangs is first killed and waited
    // for, and only then does the test fail.
    const bool finished = viewer.waitForFinished(60000);
    if (!finished) {
        viewer.kill();
        viewer.waitForFinished();
    }
    QVERIFY2(finished, "the viewer still runs");
    const QString errors = QString::fromUtf8(viewer.readAllStandardError());
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    // Refusing a report gives 2, unlike the 1 that rootWithSandboxGetsAHint() expects.
    QCOMPARE(viewer.exitCode(), 2);
    const QString expected = QStringLiteral("quillmere-viewer: the report \"%1\" is %2, not a "
                                            "report file")
                                 .arg(QFile::decodeName(report), shownKind);
    QVERIFY2(errors.contains(expected), qPrintable(errors));
}

void TestViewer::buttonLabelsAreWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("size");

    // Three languages at two sizes make six rows, with names such as "de at 1280 px".
    for (const char *locale : {"en", "de", "ja"}) {
        for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
            QTest::addRow("%s at %d px", locale, size.width())
                << QString::fromLatin1(locale) << size;
        }
    }
}

void TestViewer::buttonLabelsAreWhole()
{
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    const auto host = createWindow(size);
    QVERIFY2(host->window, qPrintable(host->errors));
    QTRY_VERIFY_WITH_TIMEOUT(host->window->isExposed(), 30000);
    // Declared after host, so it runs while the window still exists, also when a check fails
    // halfway.
    const auto backToEnglish = qScopeGuard([&host] {
        QMetaObject::invokeMethod(host->window, "setLocale", Q_ARG(QVariant, QStringLiteral("en")));
    });
    QVERIFY(QMetaObject::invokeMethod(host->window, "setLocale", Q_ARG(QVariant, locale)));
    // The labels are measured against this width below, so the window must have reached it first.
    QTRY_COMPARE(host->window->width(), size.width());

    // The labels of the button row, left to right.
    QList<QQuickItem *> labels;
    // Walks the tree of items with a list used as a stack. The order in which labels turn up says
    // nothing about their place on screen, so they are sorted by position later.
    QList<QQuickItem *> items {host->window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        if (item->objectName() == QLatin1String("buttonLabel") && item->isVisible())
            labels.append(item);
        items += item->childItems();
    }
    // Guards the loop below against passing on too few labels, for example after the object name
    // has changed.
    QVERIFY(labels.size() >= 8);
    // Positions are taken in the scene, since labels sit in different parents and their own x
    // values cannot be compared.
    const auto left = [](const QQuickItem *label) { return label->mapToScene(QPointF()).x(); };
    // A label without a width has not been laid out yet, so it counts as not settled, just like a
    // truncated one.
    const auto settled = [&] {
        for (const QQuickItem *label : qAsConst(labels)) {
            if (label->width() <= 0 || label->property("truncated").toBool())
                return false;
        }
        return true;
    };
    std::sort(labels.begin(), labels.end(),
              [&left](const QQuickItem *a, const QQuickItem *b) { return left(a) < left(b); });
    const bool english = locale == QLatin1String("en");
    // Judges the language by the leftmost label. For "en" it must read "Load Report"; for "de" and
    // "ja" the comparison must be false, which equals english being false. Any other text
    // therefore counts as translated.
    const auto translated = [&] {
        return english
            == (labels.first()->property("text").toString() == QLatin1String("Load Report"));
    };
    // The translated texts laid out; a cut label never settles.
    QTRY_VERIFY(translated() && settled());

    // The checks go from left to right, so each label is compared with its right neighbour once.
    for (int i = 0; i < labels.size(); ++i) {
        const QQuickItem *label = labels.at(i);
        const QString text = label->property("text").toString();
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
        // Every line of the label fits in the width it was given.
        QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5,
                 qPrintable(text));
        QVERIFY2(left(label) >= 0 && left(label) + label->width() <= size.width(),
                 qPrintable(text));
        if (i + 1 < labels.size()) {
            // Measured from the right edge of this label to the left edge of the next. A label at
            // 100 that is 80 wide, followed by one at 190, leaves 10 and passes; one at 185 leaves
            // 5 and fails. The last label has no neighbour.
            const qreal gap = left(labels.at(i + 1)) - (left(label) + label->width());
            QVERIFY2(gap >= 8, qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(gap)));
        }
    }
}

// The expected text is a part of the output: the argument's placeholder in the help, and the
// version the build was made with.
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
    // Without these variables the program can neither find a display nor be told to use another
    // platform plugin, so it has to answer before it creates a GUI application.
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer"), {option});
    QVERIFY(viewer.waitForFinished(60000));
    const QString output = QString::fromUtf8(viewer.readAllStandardOutput());
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    // An abort would already fail the exit status above; this also rules out an orderly end with
    // an error.
    QCOMPARE(viewer.exitCode(), 0);
    QVERIFY2(output.contains(expected), qPrintable(output));
}

void TestViewer::rootWithSandboxGetsAHint()
{
    // The hint concerns root alone, so the test has nothing to check for other users.
    if (geteuid() != 0)
        QSKIP("the web engine's sandbox starts for ordinary users");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either variable could carry a switch that turns the sandbox off, and the situation under
    // test would not arise.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer"), {samplePath()});
    QVERIFY(viewer.waitForFinished(60000));
    const QString errors = QString::fromUtf8(viewer.readAllStandardError());
    // A normal exit with code 1 shows that the viewer ended by itself and was not brought down by
    // a signal.
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 1);
    QVERIFY2(errors.contains(QLatin1String("its sandbox cannot start. Run as an ordinary user, or "
                                           "set QTWEBENGINE_DISABLE_SANDBOX=1")),
             qPrintable(errors));
    // Chromium's own message names this switch, so its absence shows that the engine did not get
    // as far as complaining.
    QVERIFY2(!errors.contains(QLatin1String("--no-sandbox")), qPrintable(errors));
}

// Written out instead of using a Qt Test macro because the environment and the web engine have to
// be set up before the application object. The temporary folder is declared first and so is
// removed last, after the application is gone.
int main(int argc, char **argv)
{
    // Settings, web storage and caches of this run stay in a folder of their own.
    QTemporaryDir home;
    // Set for this process, and so inherited by the viewers that the tests start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    // A desktop that does not exist: exports not given a folder go beside the report.
    QDir().mkpath(home.filePath(QStringLiteral("config")));
    // Qt looks up the desktop folder in this file on Linux, in lines of the form
    // XDG_DESKTOP_DIR="path". The folder named here is not created.
    QFile userDirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
    if (userDirs.open(QIODevice::WriteOnly))
        userDirs.write("XDG_DESKTOP_DIR=\""
                       + QFile::encodeName(home.filePath(QStringLiteral("no-desktop"))) + "\"\n");
    // Writes out what is still buffered, so the file is complete before anything reads it.
    userDirs.close();
    // Qt requires this call before the application object is created, since it sets up the sharing
    // of OpenGL contexts.
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    // Settings opened without names of their own are filed under this organisation.
    app.setOrganizationName(QStringLiteral("ARVENKO"));
    TestViewer tc;
    // Records where this source file lies for Qt Test's search for test data. The value returned
    // below is not zero when a test fails, which makes it the exit code of the run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_viewer.moc"
