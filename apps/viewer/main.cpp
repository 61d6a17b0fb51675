// quillmere-viewer [REPORT]: shows the report window of "ARVENKO.Quillmere.ReportViewer" and
// opens REPORT in it.
#include "reportfiledrophandler.h"
#include "viewerarguments.h"
#include "viewerlogging.h"

#include "corelibrary.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>
#include <QtWebEngine>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Importing the module before any web view exists lets its plug-in register the "report" URL
// scheme in time.
const char WindowSource[] = "import ARVENKO.Quillmere.ReportViewer 1.0\n"
                            "ReportWindow {}\n";

// The stream is built at the first call and shared by later calls, so no stream object is set up
// before main() runs.
QTextStream &errorStream()
{
    static QTextStream stream(stderr);
    return stream;
}

// The prefix is the application name, which main() therefore sets before anything can fail.
// Qt::endl flushes, so the message is out before the process returns its exit code.
void printError(const QString &message)
{
    errorStream() << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

// Canonical paths resolve symbolic links and "..", so two spellings of one folder match. A path
// that does not exist gives an empty string and so never matches an existing one.
bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// The build tree's modules while the viewer runs from the build tree, and the installed ones
// next to an installed viewer.
QStringList moduleImportPaths()
{
    QStringList paths;
    const QString applicationDir = QCoreApplication::applicationDirPath();
    // An installed viewer fails this test even after the build folder is deleted, because its own
    // folder exists and the missing one compares as empty.
    if (samePath(applicationDir, QStringLiteral(QUILLMERE_BUILD_BIN_DIR)))
        paths.append(QStringLiteral(QUILLMERE_BUILD_QML_DIR));
    const QString installQml = QStringLiteral(QUILLMERE_INSTALL_QML_DIR);
    const QString installBin = QStringLiteral(QUILLMERE_INSTALL_BIN_DIR);
    // A relocatable install has both directories relative to the prefix, which is found by
    // climbing from the viewer's folder as many levels as installBin is deep. With "bin",
    // "lib/qml" and a viewer in /opt/q/bin, "/bin" is one level below the root, so the prefix is
    // /opt/q and the result /opt/q/lib/qml.
    if (QDir::isRelativePath(installQml) && !QDir::isAbsolutePath(installBin)) {
        const QString prefix
            = QDir(applicationDir)
                  .absoluteFilePath(QDir(QDir::cleanPath(QDir::root().absoluteFilePath(installBin)))
                                        .relativeFilePath(QDir::rootPath()));
        paths.append(QDir::cleanPath(prefix + QLatin1Char('/') + installQml));
    } else if (QDir::isAbsolutePath(installQml)) {
        // An absolute directory does not depend on where the viewer lies and is added as it
        // stands.
        paths.append(installQml);
    }
    return paths;
}

// The ReportWindow test comes first, so a text that names both the type and the module gets only
// the first hint. An error that matches neither is returned unchanged apart from trimming.
QString windowErrorText(const QQmlComponent &component)
{
    QString text = component.errorString().trimmed();
    if (text.contains(QLatin1String("ReportWindow"))) {
        text += QStringLiteral(
            "\nThe module ARVENKO.Quillmere.ReportViewer 1.0 offers no ReportWindow: its QML "
            "files are missing from the plug-in.");
    } else if (text.contains(QLatin1String("module \"ARVENKO.Quillmere.ReportViewer\""))) {
        text += QStringLiteral("\nThe module ARVENKO.Quillmere.ReportViewer is not installed "
                               "in any QML import path.");
    }
    return text;
}

// Chromium refuses to start its sandbox as root and ends the whole process with a message
// about a command-line switch the user cannot give the viewer.
bool sandboxCannotStart()
{
#ifdef Q_OS_UNIX
    // The effective user counts, so a viewer that gained root rights through its file mode is
    // caught too.
    if (geteuid() != 0)
        return false;
#else
    return false;
#endif
    // The first variable counts by its presence alone, whatever its value; the second must contain
    // the switch itself.
    return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                .contains(QLatin1String("--no-sandbox"));
}

// --help and --version only print: they need no display, and without one the application
// could not even be created to print them.
void useOffscreenForTextOnlyOptions(int argc, char *argv[])
{
    // A platform chosen by the user wins, even for options that only print text.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // This runs before the application and the parser exist, so it looks at the raw arguments and
    // matches whole spellings only.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") // a report named like an option follows
            return;
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v"
            || argument == "--version") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

} // namespace

// Exit codes: 2 for arguments that are refused, 1 when the engine or the window cannot start,
// otherwise the result of the event loop.
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quillmere-viewer"));
    QCoreApplication::setOrganizationName(QStringLiteral("ARVENKO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    // The platform plug-in is chosen while QApplication is constructed, so the variable has to be
    // set before that.
    useOffscreenForTextOnlyOptions(argc, argv);
    // Qt WebEngine needs this call before the application object exists, as it sets up the sharing
    // of OpenGL contexts.
    QtWebEngine::initialize();
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Shows partial-discharge measurement reports."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("REPORT"),
        QCoreApplication::translate("main", "The report file (.kvxml) to open."),
        QStringLiteral("[REPORT]"));
    // For --help, --version and unknown options this call ends the process and does not return.
    parser.process(application);
    const QStringList given = parser.positionalArguments();
    // A name that is not valid text opens from the argument's bytes.
    const QStringList arguments = ViewerArguments::openablePaths(given, argc, argv);
    if (arguments.size() > 1) {
        printError(QStringLiteral("only one report can be opened at a time"));
        return 2;
    }
    // openablePaths() replaces entries in place, so the first entries of both lists are the same
    // argument: one is checked, the other is shown.
    const QString refusal = arguments.isEmpty()
        ? QString()
        : ViewerArguments::refusal(arguments.first(), given.first());
    if (!refusal.isEmpty()) {
        printError(refusal);
        return 2;
    }

    // Tested after the parsing, so root can still read the help and the version.
    if (sandboxCannotStart()) {
        printError(QStringLiteral(
            "the web engine cannot start: run as root, its sandbox cannot start. Run as an "
            "ordinary user, or set QTWEBENGINE_DISABLE_SANDBOX=1 in the environment if you "
            "accept running the web engine without its sandbox."));
        return 1;
    }

    korvane::CoreLibrary::initialize(QStringLiteral("app/quillmere-viewer"));
    int result = 1;
    {
        // The inner block destroys the window, the component and the engine, in that order, before
        // the core library is shut down below it.
        QQmlEngine engine;
        QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit);
        const QStringList importPaths = moduleImportPaths();
        // The engine puts each added path in front, so the path added last is searched first.
        for (const QString &path : importPaths)
            engine.addImportPath(path);
        qCDebug(lcViewer) << "QML import paths" << engine.importPathList();

        QQmlComponent component(&engine);
        // The URL only gives the inline source a base folder and a name in error messages; no such
        // file has to exist.
        component.setData(QByteArray(WindowSource),
                          QUrl::fromLocalFile(QDir::current().absoluteFilePath(
                              QStringLiteral("quillmere-viewer.qml"))));
        std::unique_ptr<QObject> object(component.create());
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        if (!window) {
            printError(QStringLiteral("the report window could not be created:\n")
                       + (object ? QStringLiteral("ReportWindow is not a window")
                                 : windowErrorText(component)));
        } else {
            // The window is the handler's parent and deletes it.
            new ReportFileDropHandler(window);
            if (!window->isVisible())
                window->show();
            // The function is looked up by name at run time and takes a QVariant, as QML functions
            // do. Without a report the call is skipped and the window opens empty.
            if (!arguments.isEmpty()
                && !QMetaObject::invokeMethod(
                    window, "loadFile",
                    Q_ARG(QVariant, ViewerArguments::reportUrl(arguments.first())))) {
                printError(QStringLiteral("the report window cannot open files (no loadFile)"));
            } else {
                result = application.exec();
            }
        }
    }
    korvane::CoreLibrary::deinitialize();
    return result;
}
