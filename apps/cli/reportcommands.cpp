// The subcommands of quillmere-report. Each runs the real converter on its worker thread.
//
// A further command is one more entry in commands(); one that needs a GUI application (printing
// through the web engine, for example) says so with Command::Application::Gui.
#include "batch.h"
#include "command.h"
#include "convertersession.h"
#include "pdfcommand.h"
#include "quantitykeys.h"
#include "reportoptionsviewmodel.h"
#include "standalonepage.h"
#include "summarycommand.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// Built from quillmere::pdQuantityKeys() on the first call and kept for the life of the program,
// so the reference stays valid. The help text of the diagrams command and validateDiagrams() both
// read this list, which keeps the advertised keys and the accepted keys the same.
const QStringList &pdQuantities()
{
    static const QStringList keys = quillmere::pdQuantityKeys();
    return keys;
}

// Same caching as pdQuantities(), for the keys that --voltage accepts.
const QStringList &voltageQuantities()
{
    static const QStringList keys = quillmere::voltageQuantityKeys();
    return keys;
}

// For problems that are not carried by a Batch::Outcome, such as a failed plan or a standard
// output that cannot be opened.
void reportProblem(const QString &message)
{
    Batch::printLine(message);
}

using Batch::outputOption;

// Handed to Batch::jobs() by runPlanned() as the default count: one job per thread the machine is
// estimated to run well.
int defaultJobs()
{
    return QThread::idealThreadCount();
}

// Returns the first usage problem or an empty string. Several reports cannot share one output, so
// two reports without -o are refused here; runHtml() relies on this when it sends the first report
// to the standard output.
QString validateBatch(const QCommandLineParser &parser, const QString &command)
{
    const QString problem = Batch::validate(parser);
    if (!problem.isEmpty())
        return problem;
    if (parser.positionalArguments().size() > 1 && parser.value(Batch::outputName()).isEmpty())
        return QStringLiteral("%1 of several reports needs an output folder (-o FOLDER)")
            .arg(command);
    return {};
}

/// Plans the outputs and runs \a work over them; the exit status.
int runPlanned(const QCommandLineParser &parser, const QStringList &reports, const QString &suffix,
               Batch::OutputKind kind, const Batch::Work &work)
{
    QString problem;
    // The outputs of the whole run are planned before any report is read, so a planning problem
    // ends the command with exitFailed and no work started.
    const QVector<Batch::Plan> plans
        = Batch::plan(reports, parser.value(Batch::outputName()), suffix, kind, &problem);
    if (!problem.isEmpty()) {
        reportProblem(problem);
        return Batch::exitFailed;
    }
    return Batch::run(plans, Batch::jobs(parser, defaultJobs()), parser, work);
}

/// The reader's verdict after the output of \a plan is written.
Batch::Outcome afterWriting(const Batch::Plan &plan, const ConverterSession &session)
{
    return Batch::judgeRead(plan.report, session);
}

/// Runs \a write in the writing phase, then judges the report; a failed write makes the outcome
/// a failure with \a writeProblem.
template<typename Write>
Batch::Outcome writeAndJudge(const Batch::Plan &plan, const ConverterSession &session,
                             Batch::Progress &progress, Write write, const QString &writeProblem)
{
    // The phase changes before the write starts, so the time spent saving counts as writing and
    // not as reading.
    progress.setPhase(Batch::Progress::Phase::Writing);
    const bool saved = write();
    // The report is judged even when the write failed: the outcome keeps the notes of the reader,
    // while a failed write replaces its problem text and clears ok.
    Batch::Outcome outcome = afterWriting(plan, session);
    if (!saved) {
        outcome.ok = false;
        outcome.problem = writeProblem;
    }
    return outcome;
}

// ---- html -------------------------------------------------------------------------------------

const QString standaloneName = QStringLiteral("standalone");

// The outcome starts fresh, so assigning it over an earlier verdict also drops the notes that
// verdict held.
Batch::Outcome failedOutcome(const QString &problem)
{
    Batch::Outcome outcome;
    outcome.ok = false;
    outcome.problem = problem;
    return outcome;
}

/// Converts \a reportFile into \a output; with \a standalone into a page that needs no
/// "report" scheme (written once complete). \a verdict receives how the reader did; false when
/// the report could not be converted or the page not be written.
bool convertPage(const QString &reportFile, QIODevice *output, bool standalone,
                 Batch::Progress *progress, Batch::Outcome *verdict)
{
    // Used by the stand-alone variant alone: the page has to be complete in memory before its
    // resources can be inlined. The plain variant streams straight into output and leaves this
    // empty.
    QByteArray page;
    QBuffer buffer(&page);
    if (standalone)
        buffer.open(QIODevice::WriteOnly);
    // Declared after page and buffer and therefore destroyed before them, so the device the
    // session writes to outlives it on each return path.
    ConverterSession session;
    if (progress)
        progress->setSession(&session);
    const bool converted = session.convert(reportFile, standalone ? &buffer : output);
    // The session is a local object; progress must let go of its pointer before this function
    // returns, whether or not the conversion worked.
    if (progress)
        progress->setSession(nullptr);
    *verdict = converted ? Batch::judgeRead(reportFile, session)
                         : Batch::readFailure(reportFile, session);
    // A file that converts but is no PD measurement report gets a failed verdict, yet the function
    // goes on and can still return true. The page is then written and the exit status reports the
    // failure, so callers must look at both the result and the verdict.
    if (converted && !session.isReport())
        *verdict = failedOutcome(
            QStringLiteral("%1 is not a PD measurement report").arg(Batch::name(reportFile)));
    // Comes after the last question to the session, since the verdict and isReport() are taken
    // above, and before the buffered page is changed below.
    session.finish();
    // A plain page has already gone to output. A stand-alone page that failed to convert stops
    // here, so nothing of it reaches output.
    if (!standalone || !converted)
        return converted;
    // The buffer works directly on page, so it is closed before inlineResources() rewrites those
    // bytes in place.
    buffer.close();
    const ReportOptionsViewModel options; // the viewer's defaults
    const QString problem = StandalonePage::inlineResources(&page, options.options().toUtf8());
    if (!problem.isEmpty()) {
        *verdict = failedOutcome(
            QStringLiteral("%1: no stand-alone page: %2").arg(Batch::name(reportFile), problem));
        return false;
    }
    // A device may accept fewer bytes than asked for, so a short count is treated as a failure
    // just like -1. The size is that of the page after inlining.
    if (output->write(page) != page.size()) {
        *verdict = failedOutcome(
            QStringLiteral("writing the page failed: %1").arg(output->errorString()));
        return false;
    }
    return true;
}

// The rules are those shared by the batch commands; html itself adds none, because leaving out -o
// is allowed for a single report.
QString validateHtml(const QCommandLineParser &parser)
{
    return validateBatch(parser, QStringLiteral("html"));
}

/// The page to the standard output.
int htmlToStdout(const QString &reportFile, bool standalone)
{
    QFile output;
    // File descriptor 1 is the standard output. DontCloseHandle leaves it open when this QFile is
    // closed or destroyed, because the process still owns it.
    if (!output.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        reportProblem(
            QStringLiteral("cannot write the standard output: %1").arg(output.errorString()));
        return Batch::exitFailed;
    }
    Batch::Outcome verdict;
    // The returned flag is not needed: there is no file to keep or discard here, and the verdict
    // decides the exit status. Progress is null because this path runs outside Batch::run().
    convertPage(reportFile, &output, standalone, nullptr, &verdict);
    // QFile buffers its writes, so an error such as a full disk behind a redirection may first
    // show up in this flush. It has to come before the verdict is printed as the result.
    if (!output.flush()) {
        reportProblem(QStringLiteral("writing the page failed: %1").arg(output.errorString()));
        return Batch::exitFailed;
    }
    output.close();
    Batch::printOutcome(reportFile, verdict);
    return verdict.ok ? Batch::exitOk : Batch::exitFailed;
}

// Writes one planned page. A new file appears at plan.output only through commit(), so a failed
// conversion leaves an older file of that name as it was.
Batch::Outcome htmlOne(const Batch::Plan &plan, Batch::Progress &progress, bool standalone)
{
    Batch::Outcome outcome;
    // QSaveFile collects the page in a temporary file and renames it to plan.output on commit.
    QSaveFile output(plan.output);
    if (!output.open(QIODevice::WriteOnly)) {
        outcome.ok = false;
        outcome.problem = QStringLiteral("%1: cannot write %2: %3")
                              .arg(Batch::name(plan.report), plan.output, output.errorString());
        return outcome;
    }
    Batch::Outcome verdict;
    const bool converted = convertPage(plan.report, &output, standalone, &progress, &verdict);
    // A plain page has been streamed during the conversion, so for it this phase covers little
    // more than the commit.
    progress.setPhase(Batch::Progress::Phase::Writing);
    if (!converted) {
        // Only the error page: no file for a report that could not be read at all.
        output.cancelWriting();
        // After cancelWriting() this commit discards the temporary file and returns false, which
        // is expected here and not reported.
        output.commit();
        return verdict;
    }
    // QSaveFile remembers write errors, so a write that failed while the page was being streamed
    // also makes this commit fail.
    if (!output.commit()) {
        outcome.ok = false;
        outcome.problem = QStringLiteral("%1: writing %2 failed: %3")
                              .arg(Batch::name(plan.report), plan.output, output.errorString());
        // The write failure replaces the problem of the verdict, but what the reader noted about
        // the report is still passed on.
        outcome.notes = verdict.notes;
        return outcome;
    }
    return verdict;
}

// Without -o the page goes to the standard output. validateHtml() has by then refused more than
// one report, and constFirst() needs the list to hold at least one.
int runHtml(const QCommandLineParser &parser, const QStringList &reports)
{
    const bool standalone = parser.isSet(standaloneName);
    if (parser.value(Batch::outputName()).isEmpty())
        return htmlToStdout(reports.constFirst(), standalone);
    return runPlanned(parser, reports, QStringLiteral(".html"), Batch::OutputKind::File,
                      [standalone](const Batch::Plan &plan, Batch::Progress &progress) {
                          // One page per plan, each with its own session and output file; the flag
                          // is captured by value, so the work shares no state of this function.
                          return htmlOne(plan, progress, standalone);
                      });
}

// ---- csv --------------------------------------------------------------------------------------

const QString separatorName = QStringLiteral("separator");
const QString decimalPointName = QStringLiteral("decimal-point");
const QString noQuoteName = QStringLiteral("no-quote");
const QString includeSettingsName = QStringLiteral("include-settings");
const QString shortestNumbersName = QStringLiteral("shortest-numbers");
// The four scope options from here on have no default value. Whether they were given is asked with
// isSet(), and leaving one out means no limit is passed on from the command line.
const QString channelsName = QStringLiteral("channels");
const QString quantitiesName = QStringLiteral("quantities");
const QString fromName = QStringLiteral("from");
const QString toName = QStringLiteral("to");

// Empty pieces are dropped before trimming: "1,,3" gives 1 and 3, while "1, ,3" gives 1, an empty
// text and 3. An option that was not given and has no default yields an empty list.
QStringList listValue(const QCommandLineParser &parser, const QString &name)
{
    QStringList items;
    for (const QString &item : parser.value(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        items << item.trimmed();
    return items;
}

// Leaves *seconds untouched on failure, so the caller keeps its default.
bool parseSeconds(const QString &text, double *seconds)
{
    bool ok = false;
    // The C locale makes "1.5" mean the same on each machine, whatever the decimal point of the
    // user. It also reads "inf" and "nan" as numbers, which is why the result is tested for being
    // finite.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    *seconds = value;
    return true;
}

/// The scope options; a usage problem, or nothing.
QString scopeProblem(const QCommandLineParser &parser)
{
    // isSet() separates a missing option from an empty one: "--channels ," is set but lists
    // nothing, which is refused instead of being taken for all channels.
    if (parser.isSet(channelsName)) {
        const QStringList ids = listValue(parser, channelsName);
        if (ids.isEmpty())
            return QStringLiteral("--channels needs channel ids (1,3)");
        // Only the form of the ids can be checked at this point, as no report has been read.
        // csvOne() checks that each id exists in the report.
        for (const QString &id : ids) {
            bool ok = false;
            id.toInt(&ok);
            if (!ok)
                return QStringLiteral("--channels needs channel ids, not \"%1\"").arg(id);
        }
    }
    if (parser.isSet(quantitiesName)) {
        const QStringList names = listValue(parser, quantitiesName);
        if (names.isEmpty())
            return QStringLiteral("--quantities needs value names (apparentCharge,rmsVoltage)");
        // The comparison is exact, including upper and lower case, so the names must be spelled as
        // csvValueNames() gives them.
        const QStringList known = csvValueNames();
        for (const QString &name : names) {
            if (!known.contains(name))
                return QStringLiteral("unknown quantity \"%1\" (known: %2)")
                    .arg(name, known.join(QStringLiteral(", ")));
        }
    }
    // These zeros are never compared: the order check below runs only when both options were given
    // and parsed.
    double from = 0;
    double to = 0;
    if (parser.isSet(fromName) && !parseSeconds(parser.value(fromName), &from))
        return QStringLiteral("--from needs a time in seconds, not \"%1\"")
            .arg(parser.value(fromName));
    if (parser.isSet(toName) && !parseSeconds(parser.value(toName), &to))
        return QStringLiteral("--to needs a time in seconds, not \"%1\"").arg(parser.value(toName));
    // Equal times pass, because both ends are inclusive: --from 5 --to 5 is valid, --from 5.1 --to
    // 5 is not.
    if (parser.isSet(fromName) && parser.isSet(toName) && from > to)
        return QStringLiteral("--from must not be later than --to");
    return {};
}

CsvExportOptions csvOptions(const QCommandLineParser &parser);

/// "\t" written out stands for a tab, which is awkward to type in a shell.
QString unescapedSeparator(const QString &text)
{
    // Only the exact two characters, backslash and t, are replaced; a longer separator containing
    // them stays as typed. Validation and csvOptions() both go through here, so the text that was
    // checked is the text that is used.
    return text == QLatin1String("\\t") ? QStringLiteral("\t") : text;
}

// Shared by the separator and decimal point checks, so both refuse the same characters.
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

/// Why a separator and decimal point would make the file unreadable, or nothing.
QString csvCharactersProblem(const QString &separator, const QString &decimalPoint)
{
    if (separator.isEmpty())
        return QStringLiteral("--separator needs a non-empty text");
    // A quote marks the start and end of a quoted cell, so a separator holding one could not be
    // told from quoting.
    if (separator.contains(QLatin1Char('"')))
        return QStringLiteral("the separator must not contain a quote");
    if (std::any_of(separator.begin(), separator.end(), isLineBreak))
        return QStringLiteral("the separator must not contain a line break");
    // Must come before at(0), which needs a non-empty text. The size counts UTF-16 units, so a
    // character stored as a surrogate pair counts as two and is refused.
    if (decimalPoint.size() != 1)
        return QStringLiteral("the decimal point must be one character, not \"%1\"")
            .arg(decimalPoint);
    const QChar point = decimalPoint.at(0);
    // With 5 as the decimal point, 1.5 would be written as 155 and could not be read back.
    if (point.isDigit())
        return QStringLiteral("the decimal point must not be a digit");
    if (point == QLatin1Char('"'))
        return QStringLiteral("the decimal point must not be a quote");
    if (isLineBreak(point))
        return QStringLiteral("the decimal point must not be a line break");
    // Letters, signs and the exponent mark belong to the numbers themselves.
    if (point.isLetter() || point == QLatin1Char('+') || point == QLatin1Char('-'))
        return QStringLiteral("the decimal point must not be a letter or a sign");
    // With a comma for both, 0,5 would look like two cells. The test is for containing, not
    // equality, so a longer separator such as comma and space is refused as well.
    if (separator.contains(point))
        return QStringLiteral("the separator \"%1\" contains the decimal point \"%2\"")
            .arg(separator, decimalPoint);
    return {};
}

// Checks run in a fixed order and the first problem is the one shown. As -o is required first, the
// folder rule in validateBatch() cannot trigger for csv; the last call matters for the shared
// batch checks.
QString validateCsv(const QCommandLineParser &parser)
{
    if (parser.value(Batch::outputName()).isEmpty())
        return QStringLiteral("csv needs an output file (-o FILE)");
    const QString problem = csvCharactersProblem(unescapedSeparator(parser.value(separatorName)),
                                                 parser.value(decimalPointName));
    if (!problem.isEmpty())
        return problem;
    const QString scope = scopeProblem(parser);
    if (!scope.isEmpty())
        return scope;
    return validateBatch(parser, QStringLiteral("csv"));
}

// Expects a parser that validateCsv() has accepted: the results of the number conversions are not
// looked at here, and toInt() would turn a bad id into 0.
CsvExportOptions csvOptions(const QCommandLineParser &parser)
{
    CsvExportOptions options;
    // The option is phrased as a negative, so its presence switches quoting off.
    options.quoteStrings = !parser.isSet(noQuoteName);
    options.separator = unescapedSeparator(parser.value(separatorName));
    options.decimalPoint = parser.value(decimalPointName);
    options.includeSettings = parser.isSet(includeSettingsName);
    options.shortestNumbers = parser.isSet(shortestNumbersName);
    for (const QString &id : listValue(parser, channelsName))
        options.channels << id.toInt();
    options.quantities = listValue(parser, quantitiesName);
    // Both time limits are assigned only when given; otherwise they keep the values
    // CsvExportOptions starts with.
    if (parser.isSet(fromName))
        parseSeconds(parser.value(fromName), &options.from);
    if (parser.isSet(toName))
        parseSeconds(parser.value(toName), &options.to);
    return options;
}

// Reads one report, refuses it if there is nothing to export or a requested channel is missing,
// then saves. These refusals all return before saveCsv(), so they create no file.
Batch::Outcome csvOne(const QCommandLineParser &parser, const Batch::Plan &plan,
                      Batch::Progress &progress)
{
    ConverterSession session;
    progress.setSession(&session);
    const bool read = session.loadModel(plan.report);
    progress.setSession(nullptr);
    if (!read)
        return Batch::readFailure(plan.report, session);
    // The report itself was readable, so the outcome starts from judgeRead() to keep its notes and
    // is then turned into a failure.
    if (session.readOutcome().rows == 0) {
        Batch::Outcome outcome = Batch::judgeRead(plan.report, session);
        outcome.ok = false;
        outcome.problem = QStringLiteral("%1 has no measured values; no CSV file was written")
                              .arg(Batch::name(plan.report));
        return outcome;
    }
    const CsvExportOptions options = csvOptions(parser);
    const ReportConverter::DeviceList devices = session.devices();
    // The ids of a report are known only after loading it, so this is checked for each report. The
    // first missing id ends the check: with channels 1 and 3 in the report, --channels 1,7,9 names
    // 7. An empty list skips the loop.
    for (const int id : options.channels) {
        if (std::none_of(devices.begin(), devices.end(),
                         [id](const DeviceInfo &device) { return device.deviceId == id; })) {
            Batch::Outcome outcome = Batch::judgeRead(plan.report, session);
            outcome.ok = false;
            outcome.problem = QStringLiteral("%1 has no channel with id %2; no CSV file was "
                                             "written")
                                  .arg(Batch::name(plan.report))
                                  .arg(id);
            return outcome;
        }
    }
    // Capturing by reference is fine because writeAndJudge() calls the lambda before it returns.
    return writeAndJudge(
        plan, session, progress, [&] { return session.saveCsv(plan.output, options); },
        QStringLiteral("%1: the CSV file %2 could not be written")
            .arg(Batch::name(plan.report), plan.output));
}

// The work reads the parser through a reference, so the parser must outlive the run; the options
// are built from it again for each report.
int runCsv(const QCommandLineParser &parser, const QStringList &reports)
{
    return runPlanned(parser, reports, QStringLiteral(".csv"), Batch::OutputKind::File,
                      [&parser](const Batch::Plan &plan, Batch::Progress &progress) {
                          return csvOne(parser, plan, progress);
                      });
}

// ---- images -----------------------------------------------------------------------------------

QString validateImages(const QCommandLineParser &parser)
{
    // Required even for one report, since images are saved as files in a folder and have no form
    // for the standard output.
    if (parser.value(Batch::outputName()).isEmpty())
        return QStringLiteral("images needs an output folder (-o FOLDER)");
    return validateBatch(parser, QStringLiteral("images"));
}

/// The file name of the report up to its first dot, as the image names begin.
QString imageBaseName(const QString &reportFile)
{
    // For "run.2.xml" this gives "run". A name that starts with a dot, such as ".run.xml", has an
    // empty base name, so the full file name is used and the image names do not start empty.
    const QFileInfo info(Batch::name(reportFile));
    const QString base = info.baseName();
    return base.isEmpty() ? info.fileName() : base;
}

Batch::Outcome imagesOne(const Batch::Plan &plan, Batch::Progress &progress)
{
    Batch::Outcome outcome;
    ConverterSession session;
    progress.setSession(&session);
    const bool read = session.loadModel(plan.report);
    progress.setSession(nullptr);
    if (!read)
        return Batch::readFailure(plan.report, session);
    // Creates missing parent folders too and succeeds when the folder already exists. It runs
    // after loading, so an unreadable report leaves no new folder behind.
    if (!QDir().mkpath(plan.output)) {
        outcome = Batch::judgeRead(plan.report, session);
        outcome.ok = false;
        outcome.problem = QStringLiteral("%1: cannot create the folder %2")
                              .arg(Batch::name(plan.report), plan.output);
        return outcome;
    }
    return writeAndJudge(
        plan, session, progress,
        [&] { return session.exportImages(imageBaseName(plan.report), plan.output); },
        QStringLiteral("%1: the screenshots could not be saved in %2")
            .arg(Batch::name(plan.report), plan.output));
}

// The suffix is empty because each plan names a folder, not a file.
int runImages(const QCommandLineParser &parser, const QStringList &reports)
{
    return runPlanned(parser, reports, QString(), Batch::OutputKind::Folder, imagesOne);
}

// ---- diagrams ---------------------------------------------------------------------------------

const QString deviceName = QStringLiteral("device");
const QString pdName = QStringLiteral("pd");
const QString voltageName = QStringLiteral("voltage");

// Checks the options only; whether the channel exists is known once runDiagrams() has loaded the
// report. --pd and --voltage have defaults, so their values are tested without asking isSet().
QString validateDiagrams(const QCommandLineParser &parser)
{
    if (!parser.isSet(deviceName))
        return QStringLiteral("diagrams needs a channel (--device ID)");
    bool ok = false;
    parser.value(deviceName).toInt(&ok);
    if (!ok)
        return QStringLiteral("--device needs a channel id, not \"%1\"")
            .arg(parser.value(deviceName));
    if (!pdQuantities().contains(parser.value(pdName)))
        return QStringLiteral("--pd must be one of %1")
            .arg(pdQuantities().join(QStringLiteral(", ")));
    if (!voltageQuantities().contains(parser.value(voltageName)))
        return QStringLiteral("--voltage must be one of %1")
            .arg(voltageQuantities().join(QStringLiteral(", ")));
    return {};
}

// Works on the first report alone and outside the batch functions, so it prints the outcome and
// picks the exit status itself. It relies on validateDiagrams() for a numeric id and known keys.
int runDiagrams(const QCommandLineParser &parser, const QStringList &reports)
{
    const QString reportFile = reports.constFirst();
    const int deviceId = parser.value(deviceName).toInt();
    ConverterSession session;
    if (!session.loadModel(reportFile)) {
        Batch::printOutcome(reportFile, Batch::readFailure(reportFile, session));
        return Batch::exitFailed;
    }
    const Batch::Outcome verdict = Batch::judgeRead(reportFile, session);
    const ReportConverter::DeviceList devices = session.devices();
    const bool known = std::any_of(devices.begin(), devices.end(),
                                   [&](const DeviceInfo &d) { return d.deviceId == deviceId; });
    // The reader's verdict is printed before the missing channel, as trouble while reading may
    // explain why the channel is not there.
    if (!known) {
        Batch::printOutcome(reportFile, verdict);
        reportProblem(QStringLiteral("%1 has no channel with id %2")
                          .arg(Batch::name(reportFile))
                          .arg(deviceId));
        return Batch::exitFailed;
    }
    // The voltage key comes before the PD key. Both are strings, so swapping them would still
    // compile.
    const ConverterSession::Diagrams diagrams
        = session.recreateDiagrams(deviceId, parser.value(voltageName), parser.value(pdName));
    QFile out;
    if (!out.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        reportProblem(
            QStringLiteral("cannot write the standard output: %1").arg(out.errorString()));
        return Batch::exitFailed;
    }
    // The PD(t)/V(t) diagram comes first, then PD(V), each followed by a line feed. Joining them
    // first allows one write with one size to compare.
    const QByteArray text
        = diagrams.timeDiagram.toUtf8() + '\n' + diagrams.qvDiagram.toUtf8() + '\n';
    // A short write and a failed flush both count as failures; without the flush, an error held
    // back by buffering would go unnoticed.
    if (out.write(text) != text.size() || !out.flush()) {
        reportProblem(QStringLiteral("the diagrams could not be written to the standard output: "
                                     "%1")
                          .arg(out.errorString()));
        return Batch::exitFailed;
    }
    Batch::printOutcome(reportFile, verdict);
    // The diagrams are printed even when the verdict is not ok; the exit status then still signals
    // failure.
    return verdict.ok ? Batch::exitOk : Batch::exitFailed;
}

// Builds the table that commands() returns. Each entry pairs its options with a validate function
// and a run function, and the run functions depend on the checks of the validate functions.
QVector<Command> makeCommands()
{
    QVector<Command> all;

    Command html;
    html.name = QStringLiteral("html");
    html.synopsis = QStringLiteral("REPORT... [-o FILE|FOLDER] [--standalone]");
    html.description = QStringLiteral("Convert REPORT into the HTML page of the report viewer "
                                      "(standard output without -o); several reports into "
                                      "FOLDER/<name>.html.");
    // Batch::options() is appended here and for csv and images, because validateBatch() and
    // runPlanned() hand the parser to the batch functions.
    html.options
        = QList<
              QCommandLineOption> {outputOption(
                                       QStringLiteral("FILE|FOLDER"),
                                       QStringLiteral(
                                           "Write the page into FILE (into FOLDER for several).")),
                                   QCommandLineOption(
                                       standaloneName,
                                       QStringLiteral("Write a page that opens from a file in any "
                                                      "browser (style sheet, script and images "
                                                      "inline)."))}
        + Batch::options();
    html.validate = validateHtml;
    html.run = runHtml;
    all << html;

    Command csv;
    csv.name = QStringLiteral("csv");
    csv.synopsis = QStringLiteral("REPORT... -o FILE|FOLDER [--separator S] [--decimal-point C] "
                                  "[--no-quote] [--include-settings]");
    csv.description = QStringLiteral("Save the measured values of REPORT as a CSV file; several "
                                     "reports into FOLDER/<name>.csv.");
    // The defaults ";" and "." pass csvCharactersProblem(), so a call that sets neither is valid.
    // A changed default has to pass it too.
    csv.options = QList<QCommandLineOption> {
        outputOption(QStringLiteral("FILE|FOLDER"),
                     QStringLiteral("The CSV file to write (the folder for several).")),
        QCommandLineOption(separatorName,
                           QStringLiteral("Column separator (default \";\"; \"\\t\" for a "
                                          "tab)."),
                           QStringLiteral("S"), QStringLiteral(";")),
        QCommandLineOption(decimalPointName, QStringLiteral("Decimal point (default \".\")."),
                           QStringLiteral("C"), QStringLiteral(".")),
        QCommandLineOption(noQuoteName,
                           QStringLiteral("Do not quote text cells (a text holding the "
                                          "separator or a line break is quoted "
                                          "anyway).")),
        QCommandLineOption(includeSettingsName,
                           QStringLiteral("Repeat each channel's settings on every row.")),
        QCommandLineOption(shortestNumbersName,
                           QStringLiteral("Write each value as the shortest text that reads back "
                                          "to the same number (0.3, 1e-07), not 17 digits.")),
        QCommandLineOption(channelsName,
                           QStringLiteral("Only these channels (ids, comma-separated)."),
                           QStringLiteral("ID,ID")),
        QCommandLineOption(quantitiesName,
                           QStringLiteral("Only these values (report names such as "
                                          "apparentCharge, comma-separated)."),
                           QStringLiteral("NAME,NAME")),
        QCommandLineOption(fromName,
                           QStringLiteral("Only rows from this time on (seconds, inclusive; "
                                          "snapped to the reporting interval)."),
                           QStringLiteral("SECONDS")),
        QCommandLineOption(toName,
                           QStringLiteral("Only rows up to this time (seconds, inclusive; "
                                          "snapped to the reporting interval)."),
                           QStringLiteral("SECONDS")),
    } + Batch::options();
    csv.validate = validateCsv;
    csv.run = runCsv;
    all << csv;

    Command images;
    images.name = QStringLiteral("images");
    images.synopsis = QStringLiteral("REPORT... -o FOLDER");
    images.description = QStringLiteral("Save the screenshots of REPORT as PNG files in FOLDER; "
                                        "several reports into FOLDER/<name>/.");
    images.options = QList<QCommandLineOption> {outputOption(
                         QStringLiteral("FOLDER"),
                         QStringLiteral("The folder for the image files (created when "
                                        "missing)."))}
        + Batch::options();
    images.validate = validateImages;
    images.run = runImages;
    all << images;

    Command diagrams;
    diagrams.name = QStringLiteral("diagrams");
    diagrams.synopsis = QStringLiteral("REPORT --device ID [--pd KEY] [--voltage KEY]");
    diagrams.description = QStringLiteral("Print the PD(t)/V(t) and PD(V) diagrams (SVG) of one "
                                          "channel.");
    // The defaults apparentCharge and rmsVoltage are validated like typed values, so they must
    // stay in the key lists or a call without --pd and --voltage would be refused.
    diagrams.options = {
        QCommandLineOption(deviceName, QStringLiteral("The channel id."), QStringLiteral("ID")),
        QCommandLineOption(pdName,
                           QStringLiteral("PD quantity: %1 (default apparentCharge).")
                               .arg(pdQuantities().join(QStringLiteral(", "))),
                           QStringLiteral("KEY"), QStringLiteral("apparentCharge")),
        QCommandLineOption(voltageName,
                           QStringLiteral("Voltage quantity: %1 (default rmsVoltage).")
                               .arg(voltageQuantities().join(QStringLiteral(", "))),
                           QStringLiteral("KEY"), QStringLiteral("rmsVoltage")),
    };
    // Marks the command as not a batch one; accordingly it adds no Batch::options() and its
    // validation does not call validateBatch().
    diagrams.batch = false;
    diagrams.validate = validateDiagrams;
    diagrams.run = runDiagrams;
    all << diagrams;

    all << pdfCommand();
    all << summaryCommand();

    return all;
}

} // namespace

// The table is built on the first call and then shared, so references into it stay valid until the
// program ends. It uses the option names defined at file scope above, so it must not be called
// while another source file's static objects are still being initialized.
const QVector<Command> &commands()
{
    static const QVector<Command> all = makeCommands();
    return all;
}
