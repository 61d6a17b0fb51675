// Parses "quillmere-report [global options] COMMAND REPORT [command options]".
//
// The global parser stops at the first positional argument (the command); the rest goes to a
// second parser that knows only that command's options.
#include "commandline.h"
#include "reportfilekind.h"
#include "reportpath.h"

#include <algorithm>

namespace {

// Turns the program's arguments into a decision to run a command, show help or report a usage
// error. parse() finds the command with the global parser, reads the rest with the command parser,
// then checks reports, option values and locale before the command's own validation. Along the way
// it stores the command, report paths, locale and error text, which the accessors and helpText()
// read afterwards, so parse() comes first. One object serves one command line, because parse()
// adds options to a parser that keeps them.
const QString localeName = QStringLiteral("locale");
const QString helpName = QStringLiteral("help");

// Builds the left column of the option list. The names "o" and "output" with the value name FILE
// become "-o, --output FILE"; an option without a value ends after its names.
QString optionSyntax(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString syntax = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        syntax += QLatin1Char(' ') + option.valueName();
    return syntax;
}

const QString reportHelp = QStringLiteral(
    "\nREPORT is a report file; /dev/stdin reads one from the standard input. Folders, named\n"
    "pipes, devices and sockets are refused as a usage error.\n");

const QString exitStatusHelp = QStringLiteral(
    "\nExit status: 0 when every report was read completely and written; 1 when any report\n"
    "failed (one line on stderr per failed report): it could not be read, the reader stopped\n"
    "before the end of the document (what was read is still written), it was read with\n"
    "problem lines (misplaced elements, invalid values; also 1), or its output could not be\n"
    "written; 2 on a usage error.\n");

} // namespace

CommandLine::CommandLine()
{
    // Without this mode the global parser would also try to read options placed after the command,
    // such as --jobs, and reject them as unknown.
    m_globalParser.setOptionsAfterPositionalArgumentsMode(
        QCommandLineParser::ParseAsPositionalArguments);
    m_globalParser.addOption(localeOption());
    m_globalParser.addOption(helpOption());
}

QString CommandLine::programName()
{
    return QStringLiteral("quillmere-report");
}

QCommandLineOption CommandLine::localeOption()
{
    return QCommandLineOption(localeName,
                              QStringLiteral("Language of the report texts (en, de, fr, ...; "
                                             "default en)."),
                              QStringLiteral("NAME"));
}

QCommandLineOption CommandLine::helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), helpName}, QStringLiteral("Show this help."));
}

// Stores the message and returns the matching outcome, so each failed check in parse() can leave
// with a single return statement.
CommandLine::Outcome CommandLine::usageError(const QString &message)
{
    m_errorText = message;
    return Outcome::UsageError;
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments,
                                        const QList<QByteArray> &rawArguments)
{
    // parse() reports errors through its return value, whereas QCommandLineParser::process() would
    // print them and end the program itself.
    if (!m_globalParser.parse(arguments))
        return usageError(m_globalParser.errorText());
    if (m_globalParser.isSet(localeName))
        m_locale = m_globalParser.value(localeName);

    QStringList rest = m_globalParser.positionalArguments();
    // Checked before the missing command, so that "--help" works alone. No command has been chosen
    // yet, so even "--help COMMAND" shows the general usage.
    if (m_globalParser.isSet(helpName))
        return Outcome::ShowHelp;
    if (rest.isEmpty())
        return usageError(QStringLiteral("missing command"));

    const QString name = rest.takeFirst();
    if (name == QLatin1String("help")) {
        if (!rest.isEmpty()) {
            const auto &all = commands();
            const auto found = std::find_if(all.begin(), all.end(), [&](const Command &c) {
                return c.name == rest.constFirst();
            });
            if (found == all.end())
                return usageError(QStringLiteral("unknown command \"%1\"").arg(rest.constFirst()));
            // Points into the list that commands() returns by reference, so that list must stay
            // unchanged while this object is in use. A plain "help" leaves the pointer null, and
            // helpText() then prints the general usage.
            m_command = &*found;
        }
        return Outcome::ShowHelp;
    }
    const auto &all = commands();
    const auto found
        = std::find_if(all.begin(), all.end(), [&](const Command &c) { return c.name == name; });
    if (found == all.end())
        return usageError(QStringLiteral("unknown command \"%1\"").arg(name));
    m_command = &*found;

    m_commandParser.addOptions(m_command->options);
    // Accepted after the command too, for convenience.
    m_commandParser.addOption(localeOption());
    m_commandParser.addOption(helpOption());
    // The parser skips the first element as the program name, so that name is put back in front.
    // From "quillmere-report --locale de COMMAND a.kvxml" the second parser receives
    // "quillmere-report a.kvxml".
    if (!m_commandParser.parse(QStringList {arguments.value(0)} + rest))
        return usageError(m_commandParser.errorText());
    // Comes before the check for a report, so "COMMAND --help" needs none. The command is already
    // set, which selects its own usage text.
    if (m_commandParser.isSet(helpName))
        return Outcome::ShowHelp;
    // A locale given after the command replaces one given before it.
    if (m_commandParser.isSet(localeName))
        m_locale = m_commandParser.value(localeName);

    const QStringList positional = m_commandParser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("missing argument REPORT"));
    // Index 1 is the first surplus argument, and the size check guarantees that it exists.
    if (positional.size() > 1 && !m_command->batch)
        return usageError(QStringLiteral("unexpected argument \"%1\"").arg(positional.at(1)));
    m_reportFiles.clear();
    // Reports are resolved before the checks below, which work on the path that will be opened.
    // Messages use the display name instead.
    for (const QString &report : positional)
        m_reportFiles << ReportPath::resolve(report, arguments, rawArguments);
    // A named pipe would wait for a writer, a device be read without end.
    for (const QString &report : qAsConst(m_reportFiles)) {
        const QString refusal
            = quillmere::nonRegularFileMessage(report, ReportPath::displayName(report));
        if (!refusal.isEmpty())
            return usageError(refusal);
    }
    // An output cannot be created under a name Qt cannot carry.
    for (const QCommandLineOption &option : m_command->options) {
        // Options without a value name are plain switches and have no text to check. Every other
        // option that was set is checked, not just the output.
        if (option.valueName().isEmpty() || !m_commandParser.isSet(option.names().constFirst()))
            continue;
        const QString value = m_commandParser.value(option.names().constFirst());
        if (!ReportPath::isValidText(value, arguments, rawArguments))
            return usageError(QStringLiteral("the name \"%1\" given to --%2 is not valid text in "
                                             "the local encoding")
                                  .arg(value, option.names().constLast()));
    }
    // Placed after both parsers so that it judges the locale finally in effect. An empty or blank
    // name is refused, while the default "en" passes.
    if (m_locale.trimmed().isEmpty())
        return usageError(QStringLiteral("--locale needs a language name"));
    // The command's own check is optional and runs last, once both parsers have succeeded and a
    // report is present.
    if (m_command->validate) {
        const QString problem = m_command->validate(m_commandParser);
        if (!problem.isEmpty())
            return usageError(problem);
    }
    return Outcome::Run;
}

// Measures every option first and then prints, so that the descriptions line up. The negative
// field width pads on the right: beside "-o, --output FILE" with 17 characters, "-h, --help" with
// 10 gets 7 extra spaces.
QString CommandLine::optionsHelp(const QList<QCommandLineOption> &options)
{
    int width = 0;
    for (const QCommandLineOption &option : options)
        width = std::max(width, int(optionSyntax(option).size()));
    QString text;
    for (const QCommandLineOption &option : options)
        text += QStringLiteral("  %1  %2\n")
                    .arg(optionSyntax(option), -width)
                    .arg(option.description());
    return text;
}

QString CommandLine::helpText() const
{
    const QString program = programName();
    const QList<QCommandLineOption> globalOptions {localeOption(), helpOption()};
    if (m_command) {
        // Passing all the texts to one arg() call replaces the markers in a single pass, so a "%2"
        // inside a description would stay as it is.
        return QStringLiteral("Usage: %1 [--locale NAME] %2 %3\n\n%4\n\nOptions:\n%5")
                   .arg(program, m_command->name, m_command->synopsis, m_command->description,
                        optionsHelp(m_command->options + globalOptions))
            + reportHelp + exitStatusHelp;
    }
    QString text = QStringLiteral("Usage: %1 [--locale NAME] COMMAND REPORT... [options]\n\n"
                                  "Converts a PD measurement report (.kvxml) or exports its "
                                  "data.\n\nCommands:\n")
                       .arg(program);
    for (const Command &command : commands())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(command.name, command.synopsis, command.description);
    text += QStringLiteral("\nGlobal options:\n") + optionsHelp(globalOptions);
    text += QStringLiteral("\nRun \"%1 COMMAND --help\" for the options of a command.\n")
                .arg(program);
    return text + reportHelp + exitStatusHelp;
}
