// Runs one of the built command-line tools and collects what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

struct ToolRun
{
    int exitCode = -1;
    bool finishedNormally = false;
    QByteArray out;
    QByteArray err;
};

inline QString toolPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_BINARY_DIR "/bin/") + name;
}

/// Runs the program \a path; \a configFolder keeps the tool's settings away from the user's own.
inline ToolRun runProgram(const QString &path, const QStringList &arguments,
                          const QString &configFolder, const QString &workingFolder = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.remove(QStringLiteral("QUILLMERE_LOCALE"));
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(path, arguments);
    ToolRun run;
    if (!process.waitForStarted(10000))
        return run;
    process.closeWriteChannel();
    run.finishedNormally
        = process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

/// \a configFolder keeps the tool's settings away from the user's own.
inline ToolRun runTool(const QString &name, const QStringList &arguments,
                       const QString &configFolder, const QString &workingFolder = QString())
{
    return runProgram(toolPath(name), arguments, configFolder, workingFolder);
}
