// Measures the measured-values table drawn into PDF pages of its own: the time to read the report
// model, the time to draw the pages, the page count and the file size. Prints one "key value" line
// per figure (scripts/bench reads them); run it under /work/memcap for the peak memory. A report
// is generated when none is given.
#include "corelibrary.h"
#include "measuredvaluespdfwriter.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

/// Discards the HTML page: only the report model is wanted.
class NullDevice : public QIODevice
{
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
};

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
        QFile file(reportFile);
        if (!file.open(QIODevice::WriteOnly) || !ReportGenerator(options).write(&file)) {
            QTextStream(stderr) << "cannot write the report " << reportFile << '\n';
            return 1;
        }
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
    out << "rows " << handler.measuredValues().rowCount() << '\n'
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
