// quillmere-generate-report: writes a realistic sample report file of a chosen size.
#include "reportgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Turns command-line options into a ReportGeneratorOptions, has a ReportGenerator write the report
// and maps the outcome to an exit code. Each option is checked before any output is opened, so bad
// usage returns 2 and leaves an existing output file untouched. The target size is resolved after
// the other options because the estimate depends on them. The report then goes to standard output
// or, with a file name, through a QSaveFile; a failure there returns 1.
constexpr int usageErrorExitCode = 2;

// Returns the exit code so that a caller can report and leave main in one statement. The help text
// goes to stderr, which keeps it out of a report piped from standard output.
int usageError(const QCommandLineParser &parser, const QString &message)
{
    QTextStream err(stderr);
    err << QCoreApplication::applicationName() << ": " << message << '\n' << parser.helpText();
    return usageErrorExitCode;
}

// Leaves *value alone and succeeds when the option was not given, so the default in the options
// struct stands. Despite the name, zero passes when minimum is 0. Text such as "12x" or a number
// too large for int fails.
bool readPositiveInt(const QCommandLineParser &parser, const QString &name, int minimum, int *value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int v = parser.value(name).toInt(&ok);
    if (!ok || v < minimum)
        return false;
    *value = v;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmere-generate-report"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a reproducible partial-discharge report file (.kvxml) for tests and "
                       "benchmarks."));
    parser.addHelpOption();
    // Default-built options supply the defaults shown in the help, so these match what an unset
    // option really gets.
    const ReportGeneratorOptions defaults;
    parser.addOptions({
        {QStringLiteral("channels"), QStringLiteral("Number of measuring channels."),
         QStringLiteral("N"), QString::number(defaults.channels)},
        {QStringLiteral("rows"), QStringLiteral("Number of measured-data rows."),
         QStringLiteral("N"), QString::number(defaults.rows)},
        {QStringLiteral("screenshots"), QStringLiteral("Number of embedded screenshots."),
         QStringLiteral("N"), QString::number(defaults.screenshots)},
        {QStringLiteral("seed"), QStringLiteral("Seed of the simulated test."), QStringLiteral("S"),
         QString::number(defaults.seed)},
        {QStringLiteral("interval"), QStringLiteral("Reporting interval in seconds."),
         QStringLiteral("s"), QString::number(defaults.interval)},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Output file (standard output when not given)."),
         QStringLiteral("FILE")},
        {QStringLiteral("digits"), QStringLiteral("Significant digits of the measured values."),
         QStringLiteral("N"), QString::number(defaults.valueDigits)},
        {QStringLiteral("status-every"),
         QStringLiteral("Record the channels' status every N rows (0: when it changes)."),
         QStringLiteral("N"), QString::number(defaults.statusEvery)},
        {QStringLiteral("settings-every"),
         QStringLiteral("Change a channel's settings every N rows (0: a few planned changes)."),
         QStringLiteral("N"), QString::number(defaults.settingsEvery)},
        {QStringLiteral("target-size"),
         QStringLiteral("Choose the row count for a file of about this many megabytes "
                        "(overrides --rows)."),
         QStringLiteral("MB")},
    });
    // parse() is used instead of process(), which would print its own message and exit by itself;
    // here errors must end with code 2.
    if (!parser.parse(app.arguments()))
        return usageError(parser, parser.errorText());
    // Tested before the values, so --help works even beside an invalid number.
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(parser,
                          QStringLiteral("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().constFirst()));

    ReportGeneratorOptions options;
    if (!readPositiveInt(parser, QStringLiteral("channels"), 1, &options.channels))
        return usageError(parser, QStringLiteral("--channels needs a whole number of at least 1"));
    if (!readPositiveInt(parser, QStringLiteral("rows"), 1, &options.rows))
        return usageError(parser, QStringLiteral("--rows needs a whole number of at least 1"));
    if (!readPositiveInt(parser, QStringLiteral("screenshots"), 0, &options.screenshots))
        return usageError(parser, QStringLiteral("--screenshots needs a whole number"));
    // The upper limit is tested after the value is stored. 17 significant digits are enough to
    // restore any double exactly.
    if (!readPositiveInt(parser, QStringLiteral("digits"), 1, &options.valueDigits)
        || options.valueDigits > 17)
        return usageError(parser, QStringLiteral("--digits needs a whole number from 1 to 17"));
    if (!readPositiveInt(parser, QStringLiteral("status-every"), 0, &options.statusEvery))
        return usageError(parser, QStringLiteral("--status-every needs a whole number"));
    if (!readPositiveInt(parser, QStringLiteral("settings-every"), 0, &options.settingsEvery))
        return usageError(parser, QStringLiteral("--settings-every needs a whole number"));
    // Starts as true and is changed only by a conversion that runs, so an option that is not given
    // passes its check.
    bool ok = true;
    if (parser.isSet(QStringLiteral("seed")))
        options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok)
        return usageError(parser, QStringLiteral("--seed needs a whole number"));
    if (parser.isSet(QStringLiteral("interval")))
        options.interval = parser.value(QStringLiteral("interval")).toDouble(&ok);
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // numbers.
    if (!ok || !(options.interval > 0))
        return usageError(parser, QStringLiteral("--interval needs a positive number"));
    if (parser.isSet(QStringLiteral("target-size"))) {
        const double megabytes = parser.value(QStringLiteral("target-size")).toDouble(&ok);
        if (!ok || !(megabytes > 0))
            return usageError(parser, QStringLiteral("--target-size needs a positive number"));
        // A megabyte is 1,000,000 bytes here, so 2.5 asks for 2,500,000 bytes. The result replaces
        // any --rows value.
        options.rows = ReportGenerator::rowsForTargetSize(options, qint64(megabytes * 1e6));
    }

    ReportGenerator generator(options);
    const QString fileName = parser.value(QStringLiteral("o"));
    if (fileName.isEmpty()) {
        QFile out;
        // DontCloseHandle leaves the process's stdout open when the QFile is destroyed.
        if (!out.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return 1;
        return generator.write(&out) && out.flush() ? 0 : 1;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit().
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": cannot write " << fileName
                            << ": " << out.errorString() << '\n';
        return 1;
    }
    // A failed write skips commit(), so the previous file keeps its content.
    if (!generator.write(&out) || !out.commit()) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": writing " << fileName
                            << " failed: " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
