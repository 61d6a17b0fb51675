// Several reports in one run: where each output goes, the checks before anything is written,
// several reports at a time, one line per failed report, and a progress line on a terminal.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>

class QCommandLineParser;
class ConverterSession;

namespace Batch {

constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

/// The name of the output option, "o".
const QString &outputName();
/// -o, --output with the value name and the description of a command.
QCommandLineOption outputOption(const QString &valueName, const QString &description);
/// --jobs and --quiet.
QList<QCommandLineOption> options();
/// --quiet alone, for a command that runs one report at a time.
QList<QCommandLineOption> quietOption();
/// A usage problem of those options, or nothing.
QString validate(const QCommandLineParser &parser);

struct Plan
{
    /// The report, as it opens.
    QString report;
    /// Its output file or folder.
    QString output;
    /// Set when the report fails before it is read (its output would destroy a report, or
    /// another report of the batch writes it); nothing is written for it.
    QString problem;
    /// The problem is a usage error of a single report (exit 2).
    bool usageProblem = false;
};

enum class OutputKind { File, Folder };

/// The outputs of \a reports for "-o \a target": a single report writes \a target itself
/// (or a file in it when it is a folder: an existing one, or a name ending in "/"); several
/// reports write into the folder \a target, created when missing, one "<name>\a suffix" each
/// (a folder "<name>" each for OutputKind::Folder), the name being the report's file name
/// without its last suffix. \a problem receives a problem with the target folder.
QVector<Plan> plan(const QStringList &reports, const QString &target, const QString &suffix,
                   OutputKind kind, QString *problem);

/// The result of one report.
struct Outcome
{
    bool ok = true;
    /// Why it failed, for the line naming the report.
    QString problem;
    /// Lines to print before that one (the reader's problems).
    QStringList notes;
};

/// Tells the progress line what one report is doing.
class Progress
{
public:
    enum class Phase { Reading, Writing, Printing };

    /// The session whose reading the line shows; nullptr before it is finished.
    void setSession(const ConverterSession *session);
    void setPhase(Phase phase) { m_phase = phase; }

    /// The share of the file read so far, and what is being done.
    double fraction() const;
    Phase phase() const { return m_phase; }

private:
    mutable std::mutex m_mutex;
    const ConverterSession *m_session = nullptr;
    double m_lastFraction = 0;
    std::atomic<Phase> m_phase {Phase::Reading};
};

using Work = std::function<Outcome(const Plan &plan, Progress &progress)>;

/// Runs \a work for every plan without a problem, \a jobs at a time (on the calling thread
/// when 1), and prints one line per failed report. Returns the exit status.
int run(const QVector<Plan> &plans, int jobs, const QCommandLineParser &parser, const Work &work);

/// The number of reports at a time that --jobs asks for, else \a defaultJobs.
int jobs(const QCommandLineParser &parser, int defaultJobs);

/// How the reader did: its problem lines as notes, and a failure when it stopped before the
/// end of the document or met problems. \a what is "the CSV file", "the page", ...
Outcome judgeRead(const QString &report, const ConverterSession &session);

/// The failure of a report that could not be read at all, with the reader's reason.
Outcome readFailure(const QString &report, const ConverterSession &session);

/// For a single report: a usage problem when \a output is that report itself.
QString sameFileProblem(const QStringList &reports, const QString &output);

/// True when \a path is a symbolic link itself.
bool isSymbolicLink(const QString &path);

/// The name of a report in messages.
QString name(const QString &report);

/// Prints the notes and, for a failure, the problem of \a outcome.
void printOutcome(const QString &report, const Outcome &outcome);

/// Writes "quillmere-report: \a message" on stderr, whole.
void printLine(const QString &message);

} // namespace Batch
