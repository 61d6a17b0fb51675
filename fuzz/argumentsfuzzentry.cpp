// Runs quillmere-report's argument handling over one input: the command line parser with the
// command's validation, the pdf options merged over the defaults, and the plan of the outputs,
// and checks what must hold for every input.
//
// Everything happens in a private working folder: arguments that could name a path outside it
// are refused before they are parsed, and the outputs are planned only when every path given
// lies inside it (planning creates the output folder).
#include "argumentsfuzzentry.h"

#include "batch.h"
#include "commandline.h"
#include "pdfcommand.h"
#include "samefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace quillmereargsfuzz {

namespace {

// These pointers are set once by initialize() and kept until the process ends. A non-null
// s_application also marks the set-up as done, which initialize() and runOneInput() both test.
QCoreApplication *s_application = nullptr;
QTemporaryDir *s_workDir = nullptr;
// Absolute, canonical path of the working folder without a trailing slash. isInsideWork() compares
// text against it, so it must keep that form.
QString s_work;

const QByteArray reportContent = QByteArrayLiteral("<?xml version=\"1.0\"?><report/>\n");

/// The files the arguments can name; each keeps its content through every run.
const QStringList &fixtureFiles()
{
    // x.pdf and out.pdf hold report text too, so one name can serve both as a report and as the
    // target of the pdf command.
    static const QStringList names
        = {QStringLiteral("report.kvxml"), QStringLiteral("r2.kvxml"), QStringLiteral("x.pdf"),
           QStringLiteral("out.pdf"), QStringLiteral("d1/r3.kvxml")};
    return names;
}

/// Everything of the working folder that is not made anew for each input.
const QSet<QString> &fixtureEntries()
{
    // options.json stays in this set although every input rewrites it: writeFile() truncates the
    // old content, so the clean-up can leave it.
    static const QSet<QString> names
        = {QStringLiteral("report.kvxml"), QStringLiteral("r2.kvxml"),
           QStringLiteral("x.pdf"),        QStringLiteral("out.pdf"),
           QStringLiteral("d1"),           QStringLiteral("link.kvxml"),
           QStringLiteral("link.pdf"),     QStringLiteral("fifo.json"),
           QStringLiteral("options.json")};
    return names;
}

// Aborting turns a broken rule into a crash the fuzzer can record with its input. The detail is
// cut to 2000 characters.
[[noreturn]] void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "quillmere argument fuzz check failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.left(2000).toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(QDir(s_work).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size())
        fail("cannot write a fixture", name);
}

// The folder d1 has to come first, because one of the files lies in it. The link targets are
// relative, so both links resolve to report.kvxml beside them. The FIFO has no writer here, so a
// plain blocking open for reading would hang on it.
void makeFixtures()
{
    QDir work(s_work);
    work.mkdir(QStringLiteral("d1"));
    for (const QString &name : fixtureFiles())
        writeFile(name, reportContent);
    QFile::link(QStringLiteral("report.kvxml"), work.filePath(QStringLiteral("link.kvxml")));
    QFile::link(QStringLiteral("report.kvxml"), work.filePath(QStringLiteral("link.pdf")));
    ::mkfifo(QFile::encodeName(work.filePath(QStringLiteral("fifo.json"))).constData(), 0600);
}

/// Removes from \a folder what planning created: everything but the fixtures named in \a keep.
void removeCreated(const QDir &folder, const QSet<QString> &keep)
{
    // Without the System filter, FIFOs and dangling links would be left out of the list and stay
    // behind for the next input.
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (keep.contains(entry.fileName()))
            continue;
        // isDir() follows links, so a link to a folder is removed as a file; only the link goes,
        // not what it points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

/// Removes what planning created, and checks that no fixture was touched.
void restoreWorkFolder()
{
    const QDir work(s_work);
    removeCreated(work, fixtureEntries());
    // The first pass keeps d1 as a whole, so what was created inside it needs a pass of its own.
    removeCreated(QDir(work.filePath(QStringLiteral("d1"))), {QStringLiteral("r3.kvxml")});
    for (const QString &name : fixtureFiles()) {
        QFile file(work.filePath(name));
        // A fixture that was deleted fails to open and is reported the same way as one whose bytes
        // differ.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != reportContent)
            fail("a report file was changed", name);
    }
}

bool isPathLetter(QChar c)
{
    return c == QLatin1Char('-') || (c.isLetter() && c.unicode() < 128);
}

/// False for an argument that could name a path outside the working folder: one with "..", or
/// with a "/" that may start a path (at the start, after "=", or after a cluster of short
/// options such as "-o").
bool staysInside(const QString &argument)
{
    if (argument.contains(QLatin1String("..")) || argument.contains(QLatin1Char('\\')))
        return false;
    // For each slash, the text back to the nearest "=" or the start is examined. If it is empty or
    // only ASCII letters and dashes, the argument is refused: "/x", "--name=/x" and "-o/x" all
    // fail. "d1/r3.kvxml" passes because of the digit in "d1", while "out/x.pdf" is refused
    // although it is relative; the test prefers to lose such inputs.
    for (int i = 0; i < argument.size(); ++i) {
        if (argument.at(i) != QLatin1Char('/'))
            continue;
        int start = i;
        while (start > 0 && argument.at(start - 1) != QLatin1Char('='))
            --start;
        bool onlyLetters = true;
        for (int j = start; j < i; ++j)
            onlyLetters = onlyLetters && isPathLetter(argument.at(j));
        if (onlyLetters)
            return false;
    }
    return true;
}

// Relative paths resolve against the current folder, which initialize() sets to s_work. The added
// slash keeps a sibling such as "/tmp/ab" from matching a working folder "/tmp/a".
bool isInsideWork(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return absolute == s_work || absolute.startsWith(s_work + QLatin1Char('/'));
}

/// Every value the command's options and the reports name lies inside the working folder.
bool allPathsInside(const CommandLine &commandLine)
{
    const QCommandLineParser &parser = commandLine.commandOptions();
    // Each option value is treated as a path, whatever it means. A plain word such as "en"
    // resolves to a name inside the folder and passes, so only values that lead elsewhere stop the
    // planning.
    for (const QCommandLineOption &option : commandLine.command()->options) {
        if (option.valueName().isEmpty())
            continue;
        for (const QString &value : parser.values(option.names().constFirst())) {
            if (!value.isEmpty() && !isInsideWork(value))
                return false;
        }
    }
    for (const QString &report : commandLine.reportFiles()) {
        if (!isInsideWork(report))
            return false;
    }
    return true;
}

// A reported problem is a valid result for arbitrary options and ends the check; only settings
// that were accepted must hold up.
void checkPdfSettings(const QCommandLineParser &parser)
{
    QString document;
    const QString problem = pdfSettingsProblem(parser, &document);
    if (!problem.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        fail("the merged options are no JSON object", document);
    const double fontSize = json.object().value(QStringLiteral("printFontSize")).toDouble();
    // A missing or non-numeric size reads as 0 and fails here too. The negated range would also
    // catch a NaN, for which both comparisons are false.
    if (!(fontSize >= 0.1 && fontSize <= 100.0))
        fail("the merged options carry a font size out of range", document);
}

void checkPlans(const CommandLine &commandLine)
{
    const QString name = commandLine.command()->name;
    QString suffix;
    Batch::OutputKind kind = Batch::OutputKind::File;
    if (name == QLatin1String("pdf"))
        suffix = QStringLiteral(".pdf");
    else if (name == QLatin1String("html"))
        suffix = QStringLiteral(".html");
    else if (name == QLatin1String("csv"))
        suffix = QStringLiteral(".csv");
    else if (name == QLatin1String("images"))
        kind = Batch::OutputKind::Folder;
    else
        return;
    const QString target = commandLine.commandOptions().value(QStringLiteral("o"));
    if (target.isEmpty())
        return;
    const QStringList reports = commandLine.reportFiles();
    QString problem;
    // A problem returned here concerns the whole call, while each plan can carry its own; both are
    // accepted results, and only plans without one are checked further.
    const QVector<Batch::Plan> plans = Batch::plan(reports, target, suffix, kind, &problem);
    if (!problem.isEmpty())
        return;
    if (plans.size() != reports.size())
        fail("not one plan per report", target);
    QSet<QString> outputs;
    for (const Batch::Plan &plan : plans) {
        if (!plan.problem.isEmpty())
            continue;
        if (plan.output.isEmpty())
            fail("a plan without an output", plan.report);
        const QString key = QFileInfo(plan.output).absoluteFilePath();
        if (outputs.contains(key))
            fail("two reports write the same output", plan.output);
        outputs.insert(key);
        if (kind != Batch::OutputKind::File)
            continue;
        // The output is compared with every report, not just its own, since writing one result
        // could otherwise destroy a report that is still to be read.
        for (const QString &report : reports) {
            if (quillmere::isSameFile(report, plan.output))
                fail("an output is a report itself", plan.output);
        }
        if (Batch::isSymbolicLink(plan.output))
            fail("an output is a symbolic link", plan.output);
    }
}

void checkOutcome(const CommandLine &commandLine, CommandLine::Outcome outcome)
{
    if (commandLine.helpText().isEmpty())
        fail("no help text");
    if (outcome == CommandLine::Outcome::UsageError && commandLine.errorText().isEmpty())
        fail("a usage error without a message");
    if (outcome != CommandLine::Outcome::Run)
        return;
    // allPathsInside() and checkPlans() use command() without a null check and rely on this one
    // having passed.
    const Command *command = commandLine.command();
    if (!command || !command->run)
        fail("no command to run");
    if (commandLine.reportFiles().isEmpty())
        fail("a command without a report");
    if (!command->batch && commandLine.reportFiles().size() != 1)
        fail("several reports for a command of one");
    if (commandLine.locale().trimmed().isEmpty())
        fail("an empty locale");
}

} // namespace

// \a argc and \a argv must stay valid for the rest of the process, because QCoreApplication keeps
// referring to them. The logging rules go into the environment first, since Qt reads them when the
// application object is created.
void initialize(int *argc, char ***argv)
{
    if (s_application)
        return;
    qputenv("QT_LOGGING_RULES", "quillmere.*=false");
    QStandardPaths::setTestModeEnabled(true);
    s_application = new QCoreApplication(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::English));
    s_workDir = new QTemporaryDir;
    if (!s_workDir->isValid())
        fail("no temporary folder");
    // The temporary path may run through a symbolic link, while the current folder is reported
    // resolved. Without the canonical form, relative paths would then seem to lie outside.
    s_work = QDir::cleanPath(QFileInfo(s_workDir->path()).canonicalFilePath());
    makeFixtures();
    if (!QDir::setCurrent(s_work))
        fail("cannot enter the working folder", s_work);
}

int runOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!s_application)
        fail("initialize() was not called");
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     int(qMin<std::size_t>(size, INT_MAX)));
    // The first part becomes options.json and the others the arguments: "{}", "pdf", "-o",
    // "x.pdf", "report.kvxml", joined by zero bytes, give a file and four arguments. Empty input
    // yields one empty part, so an empty file and no arguments.
    const QList<QByteArray> parts = input.split('\0');
    if (parts.size() > 64)
        return 0; // long argument lists add nothing but time

    QList<QByteArray> rawArguments {QByteArrayLiteral("quillmere-report")};
    QStringList arguments {QStringLiteral("quillmere-report")};
    for (int i = 1; i < parts.size(); ++i) {
        const QString argument = QFile::decodeName(parts.at(i));
        // Both readings are checked because decoding may alter bytes that are invalid in the local
        // encoding, while Latin-1 maps each byte to one character. Returning here leaves the
        // folder untouched.
        if (!staysInside(argument) || !staysInside(QString::fromLatin1(parts.at(i))))
            return 0;
        rawArguments << parts.at(i);
        arguments << argument;
    }
    writeFile(QStringLiteral("options.json"), parts.constFirst());

    {
        CommandLine commandLine;
        const CommandLine::Outcome outcome = commandLine.parse(arguments, rawArguments);
        checkOutcome(commandLine, outcome);
        // checkPlans() can create folders, so it runs only after the paths have been checked.
        if (outcome == CommandLine::Outcome::Run && allPathsInside(commandLine)) {
            if (commandLine.command()->name == QLatin1String("pdf"))
                checkPdfSettings(commandLine.commandOptions());
            checkPlans(commandLine);
        }
    }
    restoreWorkFolder();
    return 0;
}

} // namespace quillmereargsfuzz
