// The subcommands of quillmere-report. Each runs the real converter on its worker thread.
//
// A further command is one more entry in commands(); one that needs a GUI application (printing
// through the web engine, for example) says so with Command::Application::Gui.
#include "command.h"
#include "convertersession.h"
#include "pdfcommand.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int exitOk = 0;
constexpr int exitFailed = 1;

const QString outputName = QStringLiteral("o");

const QStringList &pdQuantities()
{
    static const QStringList keys
        = {QStringLiteral("apparentCharge"),  QStringLiteral("peakCharge"),
           QStringLiteral("averageCharge"),   QStringLiteral("apparentAverageCharge"),
           QStringLiteral("minimumCharge"),   QStringLiteral("pdPeakVoltage"),
           QStringLiteral("pdAverageVoltage")};
    return keys;
}

const QStringList &voltageQuantities()
{
    static const QStringList keys = {QStringLiteral("rmsVoltage"), QStringLiteral("peakVoltage"),
                                     QStringLiteral("dcVoltage")};
    return keys;
}

void reportProblem(const QString &message)
{
    QTextStream(stderr) << "quillmere-report: " << message << '\n';
}

int conversionFailed(const QString &reportFile)
{
    reportProblem(QStringLiteral("%1 could not be converted").arg(reportFile));
    return exitFailed;
}

QCommandLineOption outputOption(const QString &valueName, const QString &description)
{
    return QCommandLineOption({outputName, QStringLiteral("output")}, description, valueName);
}

// ---- html -------------------------------------------------------------------------------------

int runHtml(const QCommandLineParser &parser, const QString &reportFile)
{
    QFile output;
    const QString fileName = parser.value(outputName);
    const bool opened = fileName.isEmpty()
        ? output.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
        : (output.setFileName(fileName), output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened) {
        reportProblem(
            QStringLiteral("cannot write %1: %2")
                .arg(fileName.isEmpty() ? QStringLiteral("the standard output") : fileName,
                     output.errorString()));
        return exitFailed;
    }
    ConverterSession session;
    const bool converted = session.convert(reportFile, &output);
    const bool isReport = session.isReport();
    session.finish(); // the last bytes may follow the result signal
    if (!output.flush()) {
        reportProblem(QStringLiteral("writing the page failed: %1").arg(output.errorString()));
        return exitFailed;
    }
    output.close();
    if (!converted) {
        reportProblem(
            QStringLiteral("%1 could not be converted; the page shows why").arg(reportFile));
        return exitFailed;
    }
    if (!isReport) {
        reportProblem(QStringLiteral("%1 is not a PD measurement report").arg(reportFile));
        return exitFailed;
    }
    return exitOk;
}

// ---- csv --------------------------------------------------------------------------------------

const QString separatorName = QStringLiteral("separator");
const QString decimalPointName = QStringLiteral("decimal-point");
const QString noQuoteName = QStringLiteral("no-quote");
const QString includeSettingsName = QStringLiteral("include-settings");

/// "\t" written out stands for a tab, which is awkward to type in a shell.
QString unescapedSeparator(const QString &text)
{
    return text == QLatin1String("\\t") ? QStringLiteral("\t") : text;
}

QString validateCsv(const QCommandLineParser &parser)
{
    if (parser.value(outputName).isEmpty())
        return QStringLiteral("csv needs an output file (-o FILE)");
    if (parser.isSet(separatorName) && parser.value(separatorName).isEmpty())
        return QStringLiteral("--separator needs a non-empty text");
    if (parser.isSet(decimalPointName) && parser.value(decimalPointName).isEmpty())
        return QStringLiteral("--decimal-point needs a non-empty text");
    return {};
}

int runCsv(const QCommandLineParser &parser, const QString &reportFile)
{
    ConverterSession session;
    if (!session.load(reportFile))
        return conversionFailed(reportFile);
    const bool saved
        = session.saveCsv(parser.value(outputName), !parser.isSet(noQuoteName),
                          unescapedSeparator(parser.value(separatorName)),
                          parser.value(decimalPointName), parser.isSet(includeSettingsName));
    if (!saved) {
        reportProblem(
            QStringLiteral("the CSV file %1 could not be written").arg(parser.value(outputName)));
        return exitFailed;
    }
    return exitOk;
}

// ---- images -----------------------------------------------------------------------------------

QString validateImages(const QCommandLineParser &parser)
{
    if (parser.value(outputName).isEmpty())
        return QStringLiteral("images needs an output folder (-o FOLDER)");
    return {};
}

/// The file name of the report up to its first dot, as the image names begin.
QString imageBaseName(const QString &reportFile)
{
    const QFileInfo info(reportFile);
    const QString base = info.baseName();
    return base.isEmpty() ? info.fileName() : base;
}

int runImages(const QCommandLineParser &parser, const QString &reportFile)
{
    const QString folder = parser.value(outputName);
    if (!QDir().mkpath(folder)) {
        reportProblem(QStringLiteral("cannot create the folder %1").arg(folder));
        return exitFailed;
    }
    ConverterSession session;
    if (!session.load(reportFile))
        return conversionFailed(reportFile);
    if (!session.exportImages(imageBaseName(reportFile), folder)) {
        reportProblem(QStringLiteral("the screenshots could not be saved in %1").arg(folder));
        return exitFailed;
    }
    return exitOk;
}

// ---- diagrams ---------------------------------------------------------------------------------

const QString deviceName = QStringLiteral("device");
const QString pdName = QStringLiteral("pd");
const QString voltageName = QStringLiteral("voltage");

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

int runDiagrams(const QCommandLineParser &parser, const QString &reportFile)
{
    const int deviceId = parser.value(deviceName).toInt();
    ConverterSession session;
    if (!session.load(reportFile))
        return conversionFailed(reportFile);
    const ReportConverter::DeviceList devices = session.devices();
    const bool known = std::any_of(devices.begin(), devices.end(),
                                   [&](const DeviceInfo &d) { return d.deviceId == deviceId; });
    if (!known) {
        reportProblem(QStringLiteral("%1 has no channel with id %2").arg(reportFile).arg(deviceId));
        return exitFailed;
    }
    const ConverterSession::Diagrams diagrams
        = session.recreateDiagrams(deviceId, parser.value(voltageName), parser.value(pdName));
    QFile out;
    if (!out.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return exitFailed;
    out.write(diagrams.timeDiagram.toUtf8());
    out.write("\n");
    out.write(diagrams.qvDiagram.toUtf8());
    out.write("\n");
    return out.flush() ? exitOk : exitFailed;
}

QVector<Command> makeCommands()
{
    QVector<Command> all;

    Command html;
    html.name = QStringLiteral("html");
    html.synopsis = QStringLiteral("REPORT [-o FILE]");
    html.description = QStringLiteral("Convert REPORT into the HTML page of the report viewer "
                                      "(standard output without -o).");
    html.options
        = {outputOption(QStringLiteral("FILE"), QStringLiteral("Write the page into FILE."))};
    html.run = runHtml;
    all << html;

    Command csv;
    csv.name = QStringLiteral("csv");
    csv.synopsis = QStringLiteral("REPORT -o FILE [--separator S] [--decimal-point C] "
                                  "[--no-quote] [--include-settings]");
    csv.description = QStringLiteral("Save the measured values of REPORT as a CSV file.");
    csv.options = {
        outputOption(QStringLiteral("FILE"), QStringLiteral("The CSV file to write.")),
        QCommandLineOption(separatorName,
                           QStringLiteral("Column separator (default \";\"; \"\\t\" for a "
                                          "tab)."),
                           QStringLiteral("S"), QStringLiteral(";")),
        QCommandLineOption(decimalPointName, QStringLiteral("Decimal point (default \".\")."),
                           QStringLiteral("C"), QStringLiteral(".")),
        QCommandLineOption(noQuoteName, QStringLiteral("Do not quote text cells.")),
        QCommandLineOption(includeSettingsName,
                           QStringLiteral("Repeat each channel's settings on every row.")),
    };
    csv.validate = validateCsv;
    csv.run = runCsv;
    all << csv;

    Command images;
    images.name = QStringLiteral("images");
    images.synopsis = QStringLiteral("REPORT -o FOLDER");
    images.description = QStringLiteral("Save the screenshots of REPORT as PNG files in FOLDER.");
    images.options = {outputOption(QStringLiteral("FOLDER"),
                                   QStringLiteral("The folder for the image files (created when "
                                                  "missing)."))};
    images.validate = validateImages;
    images.run = runImages;
    all << images;

    Command diagrams;
    diagrams.name = QStringLiteral("diagrams");
    diagrams.synopsis = QStringLiteral("REPORT --device ID [--pd KEY] [--voltage KEY]");
    diagrams.description = QStringLiteral("Print the PD(t)/V(t) and PD(V) diagrams (SVG) of one "
                                          "channel.");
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
    diagrams.validate = validateDiagrams;
    diagrams.run = runDiagrams;
    all << diagrams;

    all << pdfCommand();

    return all;
}

} // namespace

const QVector<Command> &commands()
{
    static const QVector<Command> all = makeCommands();
    return all;
}
