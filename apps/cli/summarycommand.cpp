// The summary subcommand: reads every report into the model (without its page) and writes one
// row per report in test-date order, as CSV into a file or as a Markdown table to stdout.
#include "summarycommand.h"

#include "batch.h"
#include "csvexportoptions.h"
#include "quantitykeys.h"
#include "reportconverterhandler.h"
#include "samefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Used both to declare the options and to look them up in the parser, so the two cannot drift
// apart.
const QString formatName = QStringLiteral("format");
const QString shortestName = QStringLiteral("shortest-numbers");

/// The page's fallback order of the PD quantities.
const QStringList &pdQuantityChain()
{
    static const QStringList chain = quillmere::pdQuantityKeys();
    return chain;
}

// What one channel contributes to a row. An empty optional or a missing map entry becomes an empty
// cell, which keeps "no value" apart from a measured number.
struct ChannelSummary
{
    // The quantity that supplied the maximum and mean, or the last one tried when none had a
    // usable value.
    QString quantity;
    std::optional<double> maximum;
    std::optional<double> mean;
    std::optional<double> maximumRms;
    // This map and the two below are keyed by result set number; tableOf() writes the sets from 1
    // upwards.
    std::map<int, QString> passFail;
    std::map<int, double> inception;
    std::map<int, double> extinction;
};

// One row of the table. A report with ok false still gets its row, with the problem in the last
// cell, and makes the exit code a failure.
struct ReportSummary
{
    QString file;
    bool ok = true;
    QString problem;
    /// The report's test information, as read.
    quillmere::TestInfo test;
    std::optional<double> duration;
    std::map<int, ChannelSummary> channels;
};

// Looks the text up in the "ReportConverter" context; a text without a translation there comes
// back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportConverter", text);
}

/// The values of \a column for channel \a id that are finite and not zero.
std::vector<double> valuesOf(const quillmere::MeasuredValues &values, int id, int column)
{
    std::vector<double> found;
    // Callers pass -1 for a column the report does not have; the cast to std::size_t below would
    // turn that into a huge index.
    if (column < 0)
        return found;
    for (const auto &entry : values.rows()) {
        for (const auto &block : entry.second) {
            if (block.deviceId == id && block.has(column)) {
                const double value = block.values[std::size_t(column)];
                // Dropping zeros keeps them out of the mean: 0, 4 and 8 give 6, not 4. A quantity
                // that holds only zeros therefore counts as having no values, and the next one in
                // the chain is tried.
                if (std::isfinite(value) && value != 0)
                    found.push_back(value);
            }
        }
    }
    return found;
}

// Takes the PD figures from the first quantity in the chain with usable values, the RMS maximum
// from its own column, and the results from the status history.
ChannelSummary summariseChannel(const ReportConverter::Handler &handler, int id)
{
    ChannelSummary summary;
    const QHash<QString, int> &columns = handler.columnIndex();
    std::vector<double> pd;
    for (const QString &quantity : pdQuantityChain()) {
        pd = valuesOf(handler.measuredValues(), id, columns.value(quantity, -1));
        // Set before the check, so the name always matches the values now in pd, even when the
        // loop runs out with pd empty.
        summary.quantity = quantity;
        if (!pd.empty())
            break;
    }
    // An empty list has no maximum to dereference and would make the mean a division by zero, so
    // both fields stay unset.
    if (!pd.empty()) {
        summary.maximum = *std::max_element(pd.begin(), pd.end());
        double sum = 0;
        for (const double value : pd)
            sum += value;
        summary.mean = sum / double(pd.size());
    }
    const std::vector<double> rms
        = valuesOf(handler.measuredValues(), id, columns.value(QStringLiteral("rmsVoltage"), -1));
    if (!rms.empty())
        summary.maximumRms = *std::max_element(rms.begin(), rms.end());
    // The latest status of the channel that tells each result.
    for (const auto &[time, statuses] : handler.statusHistory()) {
        Q_UNUSED(time);
        const auto status = statuses.find(id);
        if (status == statuses.end())
            continue;
        // Results are overwritten set by set, not as a whole. If one status gives 450 for set 1
        // and a later one holds only set 2, set 1 keeps 450. This depends on the history being
        // walked from oldest to newest.
        for (const auto &[set, text] : status->second.passFailStatus)
            summary.passFail[set] = text;
        for (const auto &[set, value] : status->second.inceptionVoltage)
            summary.inception[set] = value;
        for (const auto &[set, value] : status->second.extinctionVoltage)
            summary.extinction[set] = value;
    }
    return summary;
}

// Runs on a pool thread with a handler of its own, so reports being read at the same time share no
// state through this function.
ReportSummary summarise(const QString &report)
{
    ReportSummary summary;
    summary.file = Batch::name(report);
    ReportConverter::Handler handler;
    bool complete = false;
    QString problems;
    // Stays false unless processingComplete reports success, so a run that never signals counts as
    // unread.
    bool read = false;
    // Both connections must exist before the request starts. The lambdas write to locals that are
    // read straight after onProcessRequest(), so the signals have to arrive before that call
    // returns.
    QObject::connect(&handler, &ReportConverter::Handler::readFinished,
                     [&](bool finished, const QString &lines, qint64) {
                         complete = finished;
                         problems = lines;
                     });
    QObject::connect(&handler, &ReportConverter::Handler::processingComplete,
                     [&](bool result) { read = result; });
    handler.onProcessRequest(report, nullptr);
    // The problems come as lines separated by "<br/>" and are joined for a single cell: "A<br/>
    // B<br/>" becomes "A; B".
    QStringList lines = problems.split(QLatin1String("<br/>"), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    // Pieces made only of spaces pass SkipEmptyParts and become empty when trimmed, so they are
    // removed here.
    lines.removeAll(QString());
    const QString plainProblems = lines.join(QStringLiteral("; "));
    // Nothing is taken from the handler after a failed read; the row then holds just the file name
    // and the problem.
    if (!read) {
        summary.ok = false;
        summary.problem = plainProblems.isEmpty()
            ? QStringLiteral("could not be read")
            : QStringLiteral("could not be read: %1").arg(plainProblems);
        return summary;
    }
    // Unlike a failed read, this goes on: whatever was read still fills the row beside the
    // problem.
    if (!complete || !plainProblems.isEmpty()) {
        summary.ok = false;
        summary.problem = (complete ? QStringLiteral("read with problems: %1")
                                    : QStringLiteral("incomplete: %1"))
                              .arg(plainProblems);
    }
    if (const auto &info = handler.testInfo())
        summary.test = *info;
    const auto &rows = handler.measuredValues().rows();
    if (!rows.empty())
        summary.duration = rows.rbegin()->first - rows.begin()->first;
    // Each device gets an entry even without measurements, so its columns appear in the table.
    for (const auto &[id, device] : handler.devices()) {
        Q_UNUSED(device);
        summary.channels[id] = summariseChannel(handler, id);
    }
    return summary;
}

/// The table: a header and one row of cells per report.
struct Table
{
    QStringList header;
    QVector<QStringList> rows;
};

// Works in two passes: the first finds every channel and its number of result sets over all
// reports, the second writes each row against that common layout, so all rows are as wide as the
// header.
Table tableOf(const std::vector<ReportSummary> &summaries, bool shortest)
{
    std::map<int, int> sets; // channel id -> number of result sets (1 or 2)
    for (const ReportSummary &summary : summaries) {
        for (const auto &[id, channel] : summary.channels) {
            int count = sets[id];
            // The highest set number counts, not the number of entries: a channel with only set 2
            // gets columns for sets 1 and 2.
            for (const auto &map : {channel.inception, channel.extinction})
                for (const auto &entry : map)
                    count = std::max(count, entry.first);
            for (const auto &entry : channel.passFail)
                count = std::max(count, entry.first);
            // A channel without results still gets the columns of one set.
            sets[id] = std::max(count, 1);
        }
    }
    const auto number = [shortest](const std::optional<double> &value) {
        return value ? QString::fromLatin1(csvNumber(*value, shortest)) : QString();
    };
    Table table;
    table.header << tr("File") << tr("Order No.") << tr("Specimen No. and Type") << tr("Customer")
                 << tr("Test Date") << tr("Test Voltage [V]") << tr("Duration [s]");
    // The order of columns here must match the order of cells in the row loop below; both walk
    // sets and count from 1.
    for (const auto &[id, count] : sets) {
        table.header << tr("Channel %1: PD quantity").arg(id)
                     << tr("Channel %1: maximum of the PD quantity").arg(id)
                     << tr("Channel %1: mean of the PD quantity").arg(id)
                     << tr("Channel %1: maximum RMS voltage [V]").arg(id);
        for (int set = 1; set <= count; ++set)
            table.header << tr("Channel %1: pass/fail %2").arg(id).arg(set)
                         << tr("Channel %1: inception voltage %2 [V]").arg(id).arg(set)
                         << tr("Channel %1: extinction voltage %2 [V]").arg(id).arg(set);
    }
    table.header << tr("Problem");
    for (const ReportSummary &summary : summaries) {
        QStringList cells;
        const quillmere::TestInfo &test = summary.test;
        cells << summary.file << test.orderNumber << test.specimenNumberAndType << test.customer
              << (test.reportDate ? test.reportDate->toString(Qt::ISODate) : QString())
              << number(test.testVoltage) << number(summary.duration);
        for (const auto &[id, count] : sets) {
            const auto found = summary.channels.find(id);
            // A report without this channel gets an empty summary, whose blank cells keep the
            // later columns in place.
            const ChannelSummary channel
                = found != summary.channels.end() ? found->second : ChannelSummary();
            cells << channel.quantity << number(channel.maximum) << number(channel.mean)
                  << number(channel.maximumRms);
            for (int set = 1; set <= count; ++set) {
                const auto pass = channel.passFail.find(set);
                const auto inc = channel.inception.find(set);
                const auto ext = channel.extinction.find(set);
                // A set this report does not have gives three blank cells instead of shifting the
                // next set to the left.
                cells << (pass != channel.passFail.end() ? pass->second : QString())
                      << number(inc != channel.inception.end() ? std::optional(inc->second)
                                                               : std::nullopt)
                      << number(ext != channel.extinction.end() ? std::optional(ext->second)
                                                                : std::nullopt);
            }
        }
        cells << summary.problem;
        table.rows << cells;
    }
    return table;
}

// Quotes inside a quoted CSV cell are doubled: 5" rod becomes "5"" rod".
QString csvCell(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray asCsv(const Table &table)
{
    const auto line = [](const QStringList &cells, bool quoteAll) -> QString {
        QStringList out;
        for (const QString &cell : cells)
            out << (quoteAll || cell.isEmpty() || !cell.at(0).isDigit() ? csvCell(cell) : cell);
        return out.join(QLatin1Char(';')) + QLatin1Char('\n');
    };
    QString text = line(table.header, true);
    for (const QStringList &row : table.rows)
        text += line(row, false);
    return text.toUtf8();
}

QByteArray asMarkdown(const Table &table)
{
    const auto line = [](const QStringList &cells) -> QString {
        QStringList out;
        // Each cell is a copy because replace() changes it in place. A bare "|" would start a new
        // column and a line break would end the row, so "a|b" becomes "a\|b" and a break becomes a
        // space.
        for (QString cell : cells)
            out << cell.replace(QLatin1Char('|'), QLatin1String("\\|"))
                       .replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QStringLiteral("| ") + out.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    };
    QString text = line(table.header);
    // Markdown recognises a table by this second line, which needs one "---" per header column.
    QStringList rule;
    for (int i = 0; i < table.header.size(); ++i)
        rule << QStringLiteral("---");
    text += line(rule);
    for (const QStringList &row : table.rows)
        text += line(row);
    return text.toUtf8();
}

// Returns an empty text when the arguments are usable. runSummary() treats any format other than
// markdown as CSV, so unknown formats have to be stopped here.
QString validateSummary(const QCommandLineParser &parser)
{
    const QString format = parser.value(formatName);
    if (format != QLatin1String("csv") && format != QLatin1String("markdown"))
        return QStringLiteral("--format must be csv or markdown, not \"%1\"").arg(format);
    // Without an output file runSummary() writes to the standard output, which is allowed for
    // Markdown alone; Markdown with -o goes to the file.
    if (format == QLatin1String("csv") && parser.value(Batch::outputName()).isEmpty())
        return QStringLiteral("summary needs an output file (-o FILE.csv) or --format markdown");
    return Batch::validate(parser);
}

int runSummary(const QCommandLineParser &parser, const QStringList &reports)
{
    const QString output = parser.value(Batch::outputName());
    // Checked against every report before any is read, because writing the summary would replace
    // that report.
    for (const QString &report : reports) {
        if (!output.isEmpty() && quillmere::isSameFile(report, output)) {
            Batch::printLine(QStringLiteral("the output %1 is the report %2 itself; nothing "
                                            "written")
                                 .arg(output, Batch::name(report)));
            return Batch::exitUsage;
        }
    }
    // Written by the pool's threads, read once the pool is done; the lock makes that hand-over
    // explicit instead of relying on the pool's own synchronisation.
    std::mutex summariesMutex;
    // Sized in advance so that each task fills the slot of its own index. The order given on the
    // command line survives whichever report finishes first, and the stable sort below relies on
    // that.
    std::vector<ReportSummary> summaries(std::size_t(reports.size()));
    QThreadPool pool;
    pool.setMaxThreadCount(Batch::jobs(parser, QThread::idealThreadCount()));
    for (int i = 0; i < reports.size(); ++i) {
        // The references stay valid because waitForDone() runs before these locals go away; i is
        // copied because the loop changes it.
        pool.start([&summaries, &summariesMutex, &reports, i] {
            // The slow reading happens outside the lock, so reports are processed in parallel and
            // only the move into the slot is serialised.
            ReportSummary summary = summarise(reports.at(i));
            const std::lock_guard<std::mutex> lock(summariesMutex);
            summaries[std::size_t(i)] = std::move(summary);
        });
    }
    pool.waitForDone();
    const std::lock_guard<std::mutex> lock(summariesMutex);

    // Test-date order; reports without a date after those with one, in the order given.
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const ReportSummary &a, const ReportSummary &b) {
                         const auto &dateA = a.test.reportDate;
                         const auto &dateB = b.test.reportDate;
                         // Exactly one has a date, and that one goes first. Two undated reports
                         // compare as equal below and keep their order: undated A, B of 5 May, C
                         // of 2 May, undated D become C, B, A, D.
                         if (dateA.has_value() != dateB.has_value())
                             return dateA.has_value();
                         return dateA && *dateA < *dateB;
                     });
    bool allOk = true;
    for (const ReportSummary &summary : summaries) {
        // A problem is printed and affects the exit code, but does not stop the table from being
        // written.
        if (!summary.ok) {
            allOk = false;
            Batch::printLine(QStringLiteral("%1: %2").arg(summary.file, summary.problem));
        }
    }
    const Table table = tableOf(summaries, parser.isSet(shortestName));
    const bool markdown = parser.value(formatName) == QLatin1String("markdown");
    const QByteArray bytes = markdown ? asMarkdown(table) : asCsv(table);
    if (output.isEmpty()) {
        QFile out;
        // Descriptor 1 is the standard output; DontCloseHandle leaves it open when the QFile is
        // destroyed. flush() is part of the check because write() may only have filled the buffer.
        if (!out.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
            || out.write(bytes) != bytes.size() || !out.flush()) {
            Batch::printLine(QStringLiteral("the summary could not be written to the standard "
                                            "output: %1")
                                 .arg(out.errorString()));
            return Batch::exitFailed;
        }
    } else {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure
        // before that leaves an existing summary as it was.
        QSaveFile out(output);
        // Tested before open(), since QSaveFile would otherwise follow the link and replace its
        // target.
        if (Batch::isSymbolicLink(output)) {
            Batch::printLine(QStringLiteral("the output %1 is a symbolic link; not written "
                                            "through it")
                                 .arg(output));
            return Batch::exitFailed;
        }
        // commit() comes last, so a short write is never put in place.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            Batch::printLine(QStringLiteral("the summary %1 could not be written: %2")
                                 .arg(output, out.errorString()));
            return Batch::exitFailed;
        }
    }
    // A failure here can mean that the table was written but at least one report had a problem.
    return allOk ? Batch::exitOk : Batch::exitFailed;
}

} // namespace

Command summaryCommand()
{
    Command summary;
    summary.name = QStringLiteral("summary");
    summary.synopsis = QStringLiteral("REPORT... -o FILE.csv | --format markdown");
    summary.description = QStringLiteral("One row per report in test-date order, for trending: "
                                         "order, specimen, test, and per channel the maximum "
                                         "and mean PD, the maximum RMS voltage and the "
                                         "results (SI units).");
    // As csv is the default format, a call without --format needs -o to pass validateSummary().
    summary.options = QList<QCommandLineOption> {
        Batch::outputOption(QStringLiteral("FILE.csv"),
                            QStringLiteral("The CSV file to write (standard output with "
                                           "--format markdown).")),
        QCommandLineOption(formatName,
                           QStringLiteral("csv (default) or markdown."), QStringLiteral("FORMAT"),
                           QStringLiteral("csv")),
        QCommandLineOption(shortestName,
                           QStringLiteral("Shortest exact numbers instead of 17 digits.")),
    } + Batch::options();
    summary.validate = validateSummary;
    summary.run = runSummary;
    return summary;
}
