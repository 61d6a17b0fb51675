// Several reports in one run.
#include "batch.h"

#include "convertersession.h"
#include "reportpath.h"
#include "samefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a batch in two steps: plan() gives each report an output path or a reason for refusing it,
// and run() hands the accepted plans to the caller's work function, on the calling thread or in a
// thread pool. Each running report updates its own Progress and an atomic state, which
// ProgressLine polls on the main thread. Results gather in one slot per plan and decide the exit
// status at the end. Text for stderr goes through one shared mutex, while a second mutex guards
// the results. validate() has to accept the options before jobs() reads them.
const QString jobsName = QStringLiteral("jobs");
const QString quietName = QStringLiteral("quiet");

/// Serialises everything written to stderr, so that lines of several reports do not mix.
std::mutex &stderrMutex()
{
    // Created on first use, and only once even if several threads arrive together. The mutex is
    // not recursive, so code that holds it must not call printLine() or printOutcomeLines(), which
    // would wait for it forever.
    static std::mutex mutex;
    return mutex;
}

/// The one-line progress display on a terminal; every call comes from the main thread.
class ProgressLine
{
public:
    // Keeps references to the plans, progress objects and states, so all three must outlive this
    // object. The clock starts here and therefore measures the whole run, not a single report.
    ProgressLine(bool enabled, const QVector<Batch::Plan> &plans,
                 const std::vector<std::unique_ptr<Batch::Progress>> &progress,
                 const std::vector<std::atomic<int>> &states)
        : m_enabled(enabled), m_plans(plans), m_progress(progress), m_states(states)
    {
        m_clock.start();
    }

    ~ProgressLine() { clear(); }

    // Draws the running report with the lowest index; others running beside it show up only in the
    // count once they are done. When nothing is running, it returns without drawing and leaves the
    // earlier text in place.
    void update()
    {
        if (!m_enabled)
            return;
        int shown = -1;
        int done = 0;
        for (std::size_t i = 0; i < m_states.size(); ++i) {
            if (m_states[i] == 2)
                ++done;
            else if (m_states[i] == 1 && shown < 0)
                shown = int(i);
        }
        if (shown < 0)
            return;
        const Batch::Progress &progress = *m_progress[std::size_t(shown)];
        QString activity;
        switch (progress.phase()) {
        case Batch::Progress::Phase::Reading:
            activity = QStringLiteral("reading %1%").arg(int(progress.fraction() * 100));
            break;
        case Batch::Progress::Phase::Writing:
            activity = QStringLiteral("writing");
            break;
        case Batch::Progress::Phase::Printing:
            activity = QStringLiteral("printing");
            break;
        }
        // Whole seconds split into minutes and two-digit seconds: 125 seconds give 2 and 05, shown
        // as 2:05. With 2 of 5 reports done, the text starts with "report 3 of 5"; refused reports
        // count as done too.
        const qint64 seconds = m_clock.elapsed() / 1000;
        const QString text = QStringLiteral("report %1 of %2: %3, %4, %5:%6")
                                 .arg(qMin(done + 1, int(m_plans.size())))
                                 .arg(m_plans.size())
                                 .arg(Batch::name(m_plans.at(shown).report), activity)
                                 .arg(seconds / 60)
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        const std::lock_guard<std::mutex> lock(stderrMutex());
        // The carriage return and the erase sequence replace the previous text in place. No
        // newline follows, so the cursor stays on this line for the next update.
        QTextStream(stderr) << "\r\x1b[K" << text.left(200);
        m_shown = true;
    }

    void clear()
    {
        // Without this check, a run that drew nothing would still send the erase sequence to
        // stderr, even when that is a file.
        if (!m_shown)
            return;
        const std::lock_guard<std::mutex> lock(stderrMutex());
        QTextStream(stderr) << "\r\x1b[K";
        m_shown = false;
    }

private:
    bool m_enabled;
    const QVector<Batch::Plan> &m_plans;
    const std::vector<std::unique_ptr<Batch::Progress>> &m_progress;
    const std::vector<std::atomic<int>> &m_states;
    QElapsedTimer m_clock;
    bool m_shown = false;
};

void printOutcomeLines(const QString &report, const Batch::Outcome &outcome)
{
    // One lock covers the notes and the final problem line, so the block of one report stays
    // together when several finish at once. On a terminal the progress text is erased first, or
    // the first message would be appended to it.
    const std::lock_guard<std::mutex> lock(stderrMutex());
    QTextStream err(stderr);
    if (isatty(STDERR_FILENO))
        err << "\r\x1b[K";
    for (const QString &note : outcome.notes)
        err << "quillmere-report: " << Batch::name(report) << ": " << note << '\n';
    if (!outcome.ok)
        err << "quillmere-report: " << outcome.problem << '\n';
}

} // namespace

namespace Batch {

const QString &outputName()
{
    static const QString name = QStringLiteral("o");
    return name;
}

QCommandLineOption outputOption(const QString &valueName, const QString &description)
{
    // The short name comes first and the long one last. CommandLine relies on that order: it looks
    // a value up by the first name and shows the last one after "--" in its message.
    return QCommandLineOption({outputName(), QStringLiteral("output")}, description, valueName);
}

QList<QCommandLineOption> options()
{
    return {
        QCommandLineOption(jobsName,
                           QStringLiteral("Convert N reports at a time (default: the number of "
                                          "processor cores)."),
                           QStringLiteral("N")),
        QCommandLineOption(quietName,
                           QStringLiteral("No progress line (shown only when stderr is a "
                                          "terminal).")),
    };
}

QList<QCommandLineOption> quietOption()
{
    // Takes the last entry of options(), so --quiet has to stay at the end of that list.
    return {options().constLast()};
}

QString validate(const QCommandLineParser &parser)
{
    if (parser.isSet(jobsName)) {
        bool ok = false;
        const int value = parser.value(jobsName).toInt(&ok);
        // Text that is not a number clears ok, while 0 and 257 parse but fall outside the range.
        // All of them end in the same message, which quotes the value as typed.
        if (!ok || value < 1 || value > 256)
            return QStringLiteral("--jobs needs a whole number from 1 to 256, not \"%1\"")
                .arg(parser.value(jobsName));
    }
    return {};
}

int jobs(const QCommandLineParser &parser, int defaultJobs)
{
    // toInt() yields 0 for text that is not a number, so this depends on validate() having run. A
    // default below 1 is raised to 1.
    return parser.isSet(jobsName) ? parser.value(jobsName).toInt() : qMax(1, defaultJobs);
}

bool isSymbolicLink(const QString &path)
{
    struct stat status
    {
    };
    // lstat() examines the link itself instead of its target, so a link whose target is missing
    // still counts. A path that does not exist makes the call fail and gives false.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QString sameFileProblem(const QStringList &reports, const QString &output)
{
    // With several reports the result is empty, because they write into a folder and plan()
    // compares each output with every report there.
    if (reports.size() == 1 && quillmere::isSameFile(reports.constFirst(), output))
        return QStringLiteral("the output %1 is the report %2 itself; nothing written")
            .arg(output, name(reports.constFirst()));
    return {};
}

QString name(const QString &report)
{
    return ReportPath::displayName(report);
}

void printOutcome(const QString &report, const Outcome &outcome)
{
    printOutcomeLines(report, outcome);
}

void printLine(const QString &message)
{
    const std::lock_guard<std::mutex> lock(stderrMutex());
    QTextStream(stderr) << "quillmere-report: " << message << '\n';
}

// Returns one entry per report in the given order, refused ones included, so indexes match the
// report list. If the target folder cannot be created, the list is empty and the problem text is
// set; otherwise that text is left untouched. The problem pointer must not be null.
QVector<Plan> plan(const QStringList &reports, const QString &target, const QString &suffix,
                   OutputKind kind, QString *problem)
{
    QVector<Plan> plans;
    const bool single = reports.size() == 1;
    // For a single report "-o out" names the file itself, unless "out" is an existing folder or is
    // written as "out/". A single report with OutputKind::Folder uses the target as its own
    // folder, without a subfolder for the name.
    const bool intoFolder = !single
        || (kind == OutputKind::File
            && (target.endsWith(QLatin1Char('/')) || QFileInfo(target).isDir()));
    // mkpath() also succeeds when the folder already exists, so repeated runs into the same folder
    // pass.
    if (intoFolder && !QDir().mkpath(target)) {
        *problem = QStringLiteral("cannot create the folder %1").arg(target);
        return plans;
    }
    QHash<QString, QString> writers; // output path -> the report that writes it
    for (const QString &report : reports) {
        Plan entry;
        entry.report = report;
        if (intoFolder) {
            // Only the last suffix is dropped: "run.2.kvxml" becomes "run.2". A name such as
            // ".kvxml" has nothing before its dot, so the full file name is used instead of an
            // empty one.
            const QString base = QFileInfo(name(report)).completeBaseName();
            entry.output
                = QDir(target).filePath((base.isEmpty() ? QFileInfo(name(report)).fileName() : base)
                                        + (kind == OutputKind::File ? suffix : QString()));
        } else {
            entry.output = target;
        }
        const QString key = QFileInfo(entry.output).absoluteFilePath();
        // Reports from different folders can share a name: x/run.kvxml and y/run.kvxml both lead
        // to run.csv when the suffix is ".csv". The first one keeps the output and the later one
        // is refused, as is a report listed twice. The path stays reserved even if a check below
        // refuses the first report.
        if (writers.contains(key)) {
            entry.problem = QStringLiteral("%1: its output %2 is written by %3 in this run; "
                                           "nothing written")
                                .arg(name(report), entry.output, name(writers.value(key)));
        } else {
            writers.insert(key, report);
        }
        if (entry.problem.isEmpty() && kind == OutputKind::File) {
            // Compares with every report, not just its own, since an output could overwrite a
            // report still waiting to be read. With target d and suffix ".csv", the report
            // d/a.kvxml would write d/a.csv, which may itself be in the list.
            for (const QString &input : reports) {
                if (quillmere::isSameFile(input, entry.output)) {
                    entry.problem = QStringLiteral("%1: the output %2 is the report %3 itself; "
                                                   "nothing written")
                                        .arg(name(report), entry.output, name(input));
                    // In a batch this stays an ordinary failure, so the other reports still run
                    // and the exit status is 1 instead of 2.
                    entry.usageProblem = single;
                    break;
                }
            }
        }
        if (entry.problem.isEmpty() && kind == OutputKind::File
            && Batch::isSymbolicLink(entry.output))
            entry.problem = QStringLiteral("%1: the output %2 is a symbolic link; not written "
                                           "through it")
                                .arg(name(report), entry.output);
        plans << entry;
    }
    return plans;
}

void Progress::setSession(const ConverterSession *session)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Detaching a session leaves the fraction at 1.0, so the display does not fall back to 0 once
    // reading is over. A null session before the first real one changes nothing.
    if (m_session && !session)
        m_lastFraction = 1.0;
    m_session = session;
}

double Progress::fraction() const
{
    // fraction() may run on the main thread while a pool thread detaches the session. Holding the
    // lock during the call means that once setSession(nullptr) returns, no reader is still using
    // the old pointer; a session must therefore be detached before it is destroyed.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_session ? m_session->readFraction() : m_lastFraction;
}

int run(const QVector<Plan> &plans, int jobs, const QCommandLineParser &parser, const Work &work)
{
    const bool showProgress = !parser.isSet(quietName) && isatty(STDERR_FILENO);
    std::vector<std::unique_ptr<Progress>> progress;
    // Sized once at construction, because atomics cannot be moved when a vector grows. Progress
    // contains a mutex and cannot be moved either, so its vector holds pointers.
    std::vector<std::atomic<int>> states(std::size_t(plans.size())); // 0 waiting, 1 running, 2 done
    // Written by the pool's threads, read once the pool is done; the lock makes that hand-over
    // explicit instead of relying on the pool's own synchronisation.
    std::mutex outcomesMutex;
    std::vector<Outcome> outcomes(std::size_t(plans.size()));
    for (int i = 0; i < plans.size(); ++i)
        progress.push_back(std::make_unique<Progress>());
    // Declared after the three containers it refers to, so it is destroyed before them.
    ProgressLine line(showProgress, plans, progress, states);

    bool usageProblem = false;
    const auto runOne = [&](int i) {
        const Plan &entry = plans.at(i);
        // The state has to change before the update below, which draws only reports marked as
        // running.
        states[std::size_t(i)] = 1;
        // The line shows each report as it starts, not only on the next tick.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            line.update();
        Outcome outcome = work(entry, *progress[std::size_t(i)]);
        states[std::size_t(i)] = 2;
        printOutcomeLines(entry.report, outcome);
        // Taken only after printing has released the stderr mutex, so this code does not hold both
        // locks at once.
        const std::lock_guard<std::mutex> lock(outcomesMutex);
        outcomes[std::size_t(i)] = outcome;
    };

    std::vector<int> runnable;
    // Refused plans are settled before any work starts: each gets a failed outcome, counts as done
    // and has its message printed. Every index is thus filled either here or by runOne(), which
    // matters because a default Outcome counts as success.
    for (int i = 0; i < plans.size(); ++i) {
        const Plan &entry = plans.at(i);
        if (entry.problem.isEmpty()) {
            runnable.push_back(i);
            continue;
        }
        Outcome refused;
        refused.ok = false;
        refused.problem = entry.problem;
        outcomes[std::size_t(i)] = refused;
        states[std::size_t(i)] = 2;
        usageProblem = usageProblem || entry.usageProblem;
        printOutcomeLines(entry.report, refused);
    }

    // One job, or at most one report to run, needs no pool. With nothing to run, the loop is
    // skipped and the refusals alone decide the exit status.
    if (jobs <= 1 || runnable.size() <= 1) {
        // The work waits in local event loops, which run this timer.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&line] { line.update(); });
        if (showProgress)
            timer.start(200);
        for (const int i : runnable)
            runOne(i);
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(jobs);
        for (const int i : runnable)
            pool.start([&runOne, i] { runOne(i); });
        // waitForDone() returns false after 200 ms if work remains, so the wait doubles as the
        // redraw tick. It must finish before this block ends, since the tasks refer to runOne and
        // the local containers.
        while (!pool.waitForDone(200))
            line.update();
    }
    line.clear();

    // Status 2 is limited to a run of one report. Otherwise a single failed or refused report
    // makes the status 1, and an empty list of plans gives 0.
    if (usageProblem && plans.size() == 1)
        return exitUsage;
    const std::lock_guard<std::mutex> lock(outcomesMutex);
    const bool allOk = std::all_of(outcomes.begin(), outcomes.end(),
                                   [](const Outcome &outcome) { return outcome.ok; });
    return allOk ? exitOk : exitFailed;
}

Outcome readFailure(const QString &report, const ConverterSession &session)
{
    const ConverterSession::ReadOutcome read = session.readOutcome();
    Outcome outcome;
    outcome.ok = false;
    outcome.problem = read.problems.isEmpty()
        ? QStringLiteral("%1 could not be read").arg(name(report))
        : QStringLiteral("%1 could not be read: %2")
              .arg(name(report), read.problems.join(QStringLiteral("; ")));
    return outcome;
}

Outcome judgeRead(const QString &report, const ConverterSession &session)
{
    const ConverterSession::ReadOutcome read = session.readOutcome();
    Outcome outcome;
    // An incomplete read takes precedence over the problem count. The last problem goes into the
    // sentence and the earlier ones become notes: of three lines, two are printed above and the
    // third is quoted as the reason.
    if (!read.complete) {
        outcome.ok = false;
        outcome.problem = QStringLiteral("%1 is incomplete (the reader stopped before the end "
                                         "of the document: %2); what was read is written")
                              .arg(name(report),
                                   read.problems.isEmpty() ? QStringLiteral("no details")
                                                           : read.problems.constLast());
        outcome.notes = read.problems.mid(0, read.problems.size() - 1);
        return outcome;
    }
    if (!read.problems.isEmpty()) {
        outcome.ok = false;
        // The notes are printed before the problem, which is what makes "lines above" and its
        // count correct.
        outcome.notes = read.problems;
        outcome.problem = QStringLiteral("%1 was read with problems (%2 lines above)")
                              .arg(name(report))
                              .arg(read.problems.size());
    }
    return outcome;
}

} // namespace Batch
