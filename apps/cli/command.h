// The subcommands of quillmere-report: name, usage line, options and the function that runs one.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QVector>

class QCommandLineParser;

struct Command
{
    /// Which application object the command needs; chosen before the application starts.
    enum class Application { Core, Gui };

    QString name;
    /// Arguments after the command name, as shown in the usage ("REPORT [-o FILE]").
    QString synopsis;
    QString description;
    Application application = Application::Core;
    /// Runs before the application object is created (web-engine set-up, for example).
    void (*prepareApplication)() = nullptr;
    QList<QCommandLineOption> options;
    /// Checks the parsed options; returns a usage message, or an empty text when they are fine.
    QString (*validate)(const QCommandLineParser &parser) = nullptr;
    /// Whether the command takes several reports at once.
    bool batch = true;
    /// Runs the command on the reports (at least one; exactly one unless batch); returns the
    /// exit code.
    int (*run)(const QCommandLineParser &parser, const QStringList &reportFiles) = nullptr;
};

/// Every command, in the order the usage lists them.
const QVector<Command> &commands();
