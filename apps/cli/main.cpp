// quillmere-report: converts PD measurement reports on the command line.
#include "batch.h"
#include "commandline.h"

#include "corelibrary.h"
#include "translationmanager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

namespace {

// Decodes the arguments with the local 8-bit encoding, program name included at index 0.
// QCoreApplication::arguments() cannot serve here because no application object exists yet.
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The same arguments as undecoded bytes, index for index with argumentsOf(), since decoding can
// lose bytes that are invalid in the local encoding.
QList<QByteArray> rawArgumentsOf(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

// Qt keeps the reference to argc for the application's lifetime, so it has to be main()'s own
// variable and not a copy.
std::unique_ptr<QCoreApplication> createApplication(Command::Application kind, int &argc,
                                                    char *argv[])
{
    if (kind == Command::Application::Gui)
        return std::make_unique<QGuiApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

/// Unknown languages fall back to English in the translation manager; a typing error should
/// not go unnoticed, so they are refused here.
bool isKnownLocale(const QString &name)
{
    const QStringList known = korvane::utilities::TranslationManager::instance().availableLocales();
    QString language;
    // Only the leading letters count, in lower case: "de_DE" and "DE-at" both give "de", while
    // "_de" gives an empty language.
    for (const QChar c : name.trimmed()) {
        if (!c.isLetter())
            break;
        language += c.toLower();
    }
    // With no list to compare against, every name is accepted.
    return known.isEmpty() || known.contains(language);
}

} // namespace

int main(int argc, char *argv[])
{
    // The command decides which application object is needed, so the arguments are parsed
    // before one exists.
    CommandLine commandLine;
    const CommandLine::Outcome outcome
        = commandLine.parse(argumentsOf(argc, argv), rawArgumentsOf(argc, argv));
    if (outcome == CommandLine::Outcome::ShowHelp) {
        QTextStream(stdout) << commandLine.helpText();
        return 0;
    }
    if (outcome == CommandLine::Outcome::UsageError) {
        QTextStream(stderr) << CommandLine::programName() << ": " << commandLine.errorText()
                            << "\n\n"
                            << commandLine.helpText();
        return Batch::exitUsage;
    }

    const Command &command = *commandLine.command();
    // Runs before the application is constructed because settings such as the pdf command's
    // platform choice and URL scheme registration take effect only then.
    if (command.prepareApplication)
        command.prepareApplication();
    const std::unique_ptr<QCoreApplication> application
        = createApplication(command.application, argc, argv);
    QCoreApplication::setApplicationName(CommandLine::programName());
    QCoreApplication::setOrganizationName(QStringLiteral("ARVENKO"));

    // Comes before the locale check, which queries the translation manager; both returns below
    // pair it with deinitialize().
    korvane::CoreLibrary::initialize(QStringLiteral("app/quillmere-report"));
    if (!isKnownLocale(commandLine.locale())) {
        QTextStream(stderr) << CommandLine::programName() << ": unknown locale \""
                            << commandLine.locale() << "\"\n\n"
                            << commandLine.helpText();
        korvane::CoreLibrary::deinitialize();
        return Batch::exitUsage;
    }
    korvane::utilities::TranslationManager::instance().setLocale(commandLine.locale());

    // The exit code is kept so that the library is shut down after the command has finished but
    // while the application object still exists.
    const int exitCode = command.run(commandLine.commandOptions(), commandLine.reportFiles());
    korvane::CoreLibrary::deinitialize();
    return exitCode;
}
