// Helpers of the tests that use an installed or unpacked tree instead of the build tree: run a
// program with a bare environment, and check that Qt's stock qml runtime imports the module.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

namespace InstallTest {

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

inline QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

/// Only what a user's session has: no library, plug-in or QML path unless \a extra adds one.
/// Settings and caches go to \a home.
inline QProcessEnvironment bareEnvironment(const QString &home, const QStringList &extra = {})
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Qt WebEngine's sandbox cannot start as root; a user running as root has to do the same.
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    for (const QString &variable : extra) {
        const int equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

inline Run run(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment, const QString &workDir = QString(),
               int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    Run result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished)
        process.kill();
    process.waitForFinished();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline QString describe(const QString &program, const Run &run)
{
    return QStringLiteral("%1: finished %2, exit code %3\n--- stdout\n%4\n--- stderr\n%5")
        .arg(program)
        .arg(run.finished)
        .arg(run.exitCode)
        .arg(run.output, run.errors);
}

/// Whether Qt's own import path already holds the module, which would hide the copy under test.
inline bool moduleInQtImportPath()
{
    return QFileInfo::exists(
        QStringLiteral(QUILLMERE_QT_INSTALL_QML "/ARVENKO/Quillmere/ReportViewer/qmldir"));
}

/// A host program: imports the module, creates the report window offscreen, loads the sample
/// and quits with 0 once the report is shown and the window idle (3: the report could not be
/// loaded).
inline QByteArray importCheckQml()
{
    return QByteArrayLiteral("import QtQuick 2.15\n"
                             "import ARVENKO.Quillmere.ReportViewer 1.0\n"
                             "ReportWindow {\n"
                             "    visible: true\n"
                             "    onViewModelChanged: {\n"
                             "        if (!viewModel)\n"
                             "            return;\n"
                             "        loadFile(\"")
        + QUrl::fromLocalFile(samplePath()).toEncoded()
        + QByteArrayLiteral(
               "\");\n"
               "        if (!viewModel.reportFileLoaded)\n"
               "            Qt.exit(3);\n"
               "    }\n"
               "    property bool shown: generatedHtml.indexOf(\"Baltic Transformer Works\") >= 0\n"
               "    onShownChanged: quitWhenDone()\n"
               "    onPageIdleChanged: quitWhenDone()\n"
               "    function quitWhenDone() {\n"
               "        if (shown && pageIdle) {\n"
               "            console.log(\"report shown\");\n"
               "            Qt.exit(0);\n"
               "        }\n"
               "    }\n"
               "}\n");
}

/// Runs the stock qml runtime on importCheckQml() with \a qmlDir as the only import path.
inline void verifyModuleImports(const QString &qmlDir)
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile host(work.filePath(QStringLiteral("host.qml")));
    QVERIFY(host.open(QIODevice::WriteOnly));
    host.write(importCheckQml());
    host.close();
    const QProcessEnvironment environment
        = bareEnvironment(work.path(), {QStringLiteral("QML2_IMPORT_PATH=") + qmlDir});
    const QString runtime = QStringLiteral(QUILLMERE_QML_RUNTIME);
    const Run result = run(runtime, {host.fileName()}, environment, work.path());
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(describe(runtime, result)));
    QVERIFY2(result.errors.contains(QLatin1String("report shown")),
             qPrintable(describe(runtime, result)));
}

/// Every run path of the ELF file \a path, as readelf reports them.
inline QStringList runPaths(const QString &path)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
    if (!readelf.waitForFinished(30000))
        return {QStringLiteral("(readelf did not finish)")};
    QStringList paths;
    const QStringList lines
        = QString::fromUtf8(readelf.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("(RUNPATH)")) && !line.contains(QLatin1String("(RPATH)")))
            continue;
        const int open = line.indexOf(QLatin1Char('['));
        const int close = line.lastIndexOf(QLatin1Char(']'));
        paths += line.mid(open + 1, close - open - 1).split(QLatin1Char(':'));
    }
    return paths;
}

} // namespace InstallTest
