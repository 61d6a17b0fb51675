// Parses "quillmere-report [global options] COMMAND REPORT [command options]".
#pragma once

#include "command.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class CommandLine
{
public:
    enum class Outcome { Run, ShowHelp, UsageError };

    CommandLine();

    /// \a arguments includes the program name first. Needs no application object.
    /// \a rawArguments, when given, holds the same arguments as the program received them: a
    /// report path that is not valid text is opened from its bytes.
    Outcome parse(const QStringList &arguments, const QList<QByteArray> &rawArguments = {});

    const Command *command() const { return m_command; }
    const QCommandLineParser &commandOptions() const { return m_commandParser; }
    QStringList reportFiles() const { return m_reportFiles; }
    QString locale() const { return m_locale; }
    QString errorText() const { return m_errorText; }

    /// The general usage, or the usage of the command when one was named.
    QString helpText() const;

    static QString programName();

private:
    Outcome usageError(const QString &message);
    static QString optionsHelp(const QList<QCommandLineOption> &options);
    static QCommandLineOption localeOption();
    static QCommandLineOption helpOption();

    QCommandLineParser m_globalParser;
    QCommandLineParser m_commandParser;
    const Command *m_command = nullptr;
    QStringList m_reportFiles;
    QString m_locale = QStringLiteral("en");
    QString m_errorText;
};
