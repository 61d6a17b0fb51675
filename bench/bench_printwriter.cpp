// Measures the measured-values table drawn into PDF pages of its own (scripts/bench print measures
// the pdf subcommand end to end besides): the time to read the report model, the time to draw the
// pages, the page count and the file size. Prints one "key value" line per figure (scripts/bench
// reads them); run it under /work/memcap for the peak memory. A report is generated when none is
// given.
#include "corelibrary.h"
#include "nulldevice.h"
#include "measuredvaluespdfwriter.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

/// Reshapes a generated report of \a rows rows like the files of a long test: RIV values on the
/// first channel only, all channels' settings recorded again every 300 rows (with a changed
/// threshold, so that they are kept) but at most 50 times, so that the configuration table does
/// not grow with the rows, and a device status for every channel every 100 rows. Line based:
/// the generator writes one element per line.
bool reshapeReport(const QString &from, const QString &to, int rows)
{
    const int settingsEvery = std::max(300, rows / 50 + 1);
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    static const QRegularExpression timestamp(QStringLiteral("timestamp=\"([^\"]*)\""));
    static const QRegularExpression deviceId(QStringLiteral("deviceId=\"([^\"]*)\""));
    static const QRegularExpression threshold(QStringLiteral("<pdThreshold>([^<]*)</pdThreshold>"));
    QStringList sensorSettings; // the sensor list's settings blocks, one level up
    bool inSensorSettings = false;
    bool skippingRiv = false;
    int row = -1;
    int changes = 0;
    QString time;
    QString device;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine());
        const QString trimmed = line.trimmed();
        if (line.startsWith(QLatin1String("\t\t\t\t<deviceSettings"))) {
            inSensorSettings = true;
            sensorSettings << QString();
        }
        if (inSensorSettings)
            sensorSettings.last() += line.mid(2);
        if (line.startsWith(QLatin1String("\t\t\t\t</deviceSettings>")))
            inSensorSettings = false;

        if (line.startsWith(QLatin1String("\t\t<measuredData "))) {
            ++row;
            time = timestamp.match(line).captured(1);
        } else if (line.startsWith(QLatin1String("\t\t\t<dataForDevice "))) {
            device = deviceId.match(line).captured(1);
        } else if (trimmed == QLatin1String("<rivData>")) {
            skippingRiv = device != QLatin1String("1");
        }
        if (line.startsWith(QLatin1String("\t\t\t</dataForDevice>")) && row % 100 == 0) {
            out.write(QStringLiteral("\t\t\t\t<deviceStatus deviceId=\"%1\" "
                                     "iec60270ComplianceState=\"compliant\" "
                                     "ieeeC57113ComplianceState=\"compliant\" "
                                     "inceptionExtinctionStatus1=\"not occurred\" "
                                     "inceptionExtinctionStatus2=\"not occurred\"/>\n")
                          .arg(device)
                          .toUtf8());
        }
        if (!skippingRiv)
            out.write(line.toUtf8());
        if (trimmed == QLatin1String("</rivData>"))
            skippingRiv = false;
        if (line.startsWith(QLatin1String("\t\t</measuredData>")) && row > 0
            && row % settingsEvery == 0) {
            ++changes;
            for (QString settings : qAsConst(sensorSettings)) {
                settings.replace(timestamp, QStringLiteral("timestamp=\"%1\"").arg(time));
                const double value = threshold.match(settings).captured(1).toDouble();
                settings.replace(threshold,
                                 QStringLiteral("<pdThreshold>%1</pdThreshold>")
                                     .arg(value * (1 + 0.01 * (changes % 7)), 0, 'g', 6));
                out.write(settings.toUtf8());
            }
        }
    }
    return out.error() == QFileDevice::NoError;
}

QPageSize pageSizeNamed(const QString &name)
{
    for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                           QPageSize::A3, QPageSize::Ledger, QPageSize::A5}) {
        if (QPageSize::name(id).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(id);
    }
    return QPageSize(QPageSize::A4);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_printwriter"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks the drawn measured-values PDF."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("report"), QStringLiteral("Report file (else one is generated)."),
         QStringLiteral("FILE")},
        {QStringLiteral("rows"), QStringLiteral("Rows of the generated report."),
         QStringLiteral("N"), QStringLiteral("10000")},
        {QStringLiteral("channels"), QStringLiteral("Channels of the generated report."),
         QStringLiteral("N"), QStringLiteral("4")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("The PDF file."),
         QStringLiteral("FILE")},
        {QStringLiteral("page-size"), QStringLiteral("A4, Letter, Legal, A3, Ledger or A5."),
         QStringLiteral("NAME"), QStringLiteral("A4")},
        {QStringLiteral("orientation"), QStringLiteral("portrait or landscape."),
         QStringLiteral("NAME"), QStringLiteral("portrait")},
        {QStringLiteral("font-size"), QStringLiteral("Print font size in points."),
         QStringLiteral("PT"), QStringLiteral("10")},
        {QStringLiteral("options"), QStringLiteral("Options document (JSON) to follow."),
         QStringLiteral("FILE")},
        {QStringLiteral("keep-report"), QStringLiteral("Copy the generated report to FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("generate-only"),
         QStringLiteral("Only generate the report (with "
                        "--keep-report).")},
    });
    parser.process(app);
    korvane::CoreLibrary::initialize(QStringLiteral("app/bench_printwriter"));
    QTextStream out(stdout);
    QTemporaryDir folder;

    QString reportFile = parser.value(QStringLiteral("report"));
    if (reportFile.isEmpty()) {
        ReportGeneratorOptions options;
        options.channels = parser.value(QStringLiteral("channels")).toInt();
        options.rows = parser.value(QStringLiteral("rows")).toInt();
        reportFile = folder.filePath(QStringLiteral("generated.kvxml"));
        const QString plain = folder.filePath(QStringLiteral("plain.kvxml"));
        {
            QFile file(plain);
            if (!file.open(QIODevice::WriteOnly) || !ReportGenerator(options).write(&file)) {
                QTextStream(stderr) << "cannot write the report " << plain << '\n';
                return 1;
            }
        }
        if (!reshapeReport(plain, reportFile, options.rows)) {
            QTextStream(stderr) << "cannot write the report " << reportFile << '\n';
            return 1;
        }
        QFile::remove(plain);
        if (parser.isSet(QStringLiteral("keep-report")))
            QFile::copy(reportFile, parser.value(QStringLiteral("keep-report")));
        if (parser.isSet(QStringLiteral("generate-only")))
            return 0;
    }
    QString pdfFile = parser.value(QStringLiteral("output"));
    if (pdfFile.isEmpty())
        pdfFile = folder.filePath(QStringLiteral("measured-values.pdf"));

    quillmere::MeasuredValuesPrintOptions options;
    if (parser.isSet(QStringLiteral("options"))) {
        QFile file(parser.value(QStringLiteral("options")));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << file.fileName() << '\n';
            return 1;
        }
        options = quillmere::MeasuredValuesPrintOptions::fromOptionsDocument(
            QJsonDocument::fromJson(file.readAll()).toVariant().toMap());
    }
    if (parser.isSet(QStringLiteral("font-size")))
        options.fontSize = parser.value(QStringLiteral("font-size")).toDouble();
    options.pageSize = pageSizeNamed(parser.value(QStringLiteral("page-size")));
    options.orientation = parser.value(QStringLiteral("orientation")) == QLatin1String("landscape")
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;

    QElapsedTimer clock;
    clock.start();
    ReportConverter::Handler handler;
    NullDevice page;
    handler.onProcessRequest(reportFile, &page);
    const double readSeconds = clock.nsecsElapsed() / 1e9;

    const quillmere::MeasuredValuesSource source {&handler.devices(), &handler.measuredValues(),
                                                  &handler.columnIndex(), &handler.valueSeen()};
    clock.restart();
    const quillmere::MeasuredValuesPrintResult result
        = quillmere::MeasuredValuesPdfWriter(source, options).write(pdfFile);
    const double drawSeconds = clock.nsecsElapsed() / 1e9;
    if (!result.ok) {
        QTextStream(stderr) << result.errorMessage << '\n';
        return 1;
    }
    out << "report_bytes " << QFileInfo(reportFile).size() << '\n'
        << "rows " << handler.measuredValues().rowCount() << '\n'
        << "channels " << handler.devices().size() << '\n'
        << "read_seconds " << readSeconds << '\n'
        << "draw_seconds " << drawSeconds << '\n'
        << "pages " << result.pageCount << '\n'
        << "blocks " << result.blockCount << '\n'
        << "value_font_pt " << result.valueFontSize << '\n'
        << "pdf_bytes " << QFileInfo(pdfFile).size() << '\n';
    korvane::CoreLibrary::deinitialize();
    return 0;
}
