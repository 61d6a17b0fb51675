// Runs the real worker over one input: conversion into memory, CSV export, screenshot export and
// one pair of re-drawn diagrams, and checks what must hold for every input.
#include "reportfuzzentry.h"

#include "quantitykeys.h"
#include "reportconverterhandler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quillmerefuzz {

namespace {

QCoreApplication *s_application = nullptr;
QTemporaryDir *s_workDir = nullptr;

[[noreturn]] void fail(const char *what, const QByteArray &detail = QByteArray())
{
    std::fprintf(stderr, "quillmere fuzz check failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.left(2000).constData());
    std::fflush(stderr);
    std::abort();
}

/// Attributes that carry coordinates or lengths in the diagrams.
bool isGeometryAttribute(QStringRef name)
{
    static const char *const names[]
        = {"x",  "y",     "x1",     "x2",     "y1", "y2",        "cx",      "cy",   "r",   "dx",
           "dy", "width", "height", "points", "d",  "transform", "viewBox", "refX", "refY"};
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

bool hasNonFiniteText(QStringRef value)
{
    return value.contains(QLatin1String("nan"), Qt::CaseInsensitive)
        || value.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

/// The page is served as XHTML: it must be well-formed, and no diagram may carry a NaN or an
/// infinite coordinate.
void checkPage(const QByteArray &page)
{
    QXmlStreamReader reader(page);
    int svgDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("svg"))
                ++svgDepth;
            if (svgDepth > 0) {
                for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                    if (isGeometryAttribute(attribute.name())
                        && hasNonFiniteText(attribute.value()))
                        fail("non-finite coordinate in a diagram",
                             attribute.name().toUtf8() + '=' + attribute.value().toUtf8());
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (reader.name() == QLatin1String("svg"))
                --svgDepth;
        }
    }
    if (reader.hasError())
        fail("generated page is not well-formed XML",
             reader.errorString().toUtf8() + " at line " + QByteArray::number(reader.lineNumber())
                 + " column " + QByteArray::number(reader.columnNumber()));
}

/// A re-drawn diagram is a fragment (empty or one svg element); wrapped it must parse too.
void checkDiagram(const QString &svg)
{
    if (svg.isEmpty())
        return;
    checkPage("<div>" + svg.toUtf8() + "</div>");
}

/// Nothing but the input, the CSV file and the plain files in the image folder may exist.
void checkWorkDir(const QDir &work, const QString &imageFolder)
{
    QDirIterator it(work.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = work.relativeFilePath(path);
        if (relative == QLatin1String("report.kvxml") || relative == QLatin1String("out.csv")
            || relative == QLatin1String("images"))
            continue;
        if (info.isFile() && !info.isSymLink() && info.absolutePath() == imageFolder)
            continue;
        fail("file written outside the export folder", relative.toUtf8());
    }
}

void removeImages(const QString &imageFolder)
{
    QDir images(imageFolder);
    const QStringList names = images.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        images.remove(name);
}

/// The options part of an input: after a line "--options--", a JSON object whose texts and
/// flags become the CSV export's options, as an options file would give them.
struct ExportOptions
{
    bool quote = false;
    bool includeSettings = false;
    QString separator;
    QString decimalPoint;
};

const QByteArray optionsSeparator("\n--options--\n");

ExportOptions exportOptions(const QByteArray &optionsPart, std::size_t size)
{
    ExportOptions options;
    options.quote = size % 2 == 0;
    options.includeSettings = size % 3 != 0;
    options.separator = options.quote ? QStringLiteral(";") : QStringLiteral(",");
    options.decimalPoint = options.quote ? QStringLiteral(",") : QStringLiteral(".");
    const QJsonObject json = QJsonDocument::fromJson(optionsPart).object();
    const auto text = [&json](const char *key, QString *target) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (value.isString() && !value.toString().isEmpty())
            *target = value.toString();
    };
    text("separator", &options.separator);
    text("decimalPoint", &options.decimalPoint);
    if (json.value(QLatin1String("quote")).isBool())
        options.quote = json.value(QLatin1String("quote")).toBool();
    if (json.value(QLatin1String("includeSettings")).isBool())
        options.includeSettings = json.value(QLatin1String("includeSettings")).toBool();
    return options;
}

struct Counts
{
    int processing = 0;
    int csv = 0;
    int images = 0;
    int timeDiagrams = 0;
    int qvDiagrams = 0;
    QString timeSvg;
    QString qvSvg;
};

} // namespace

void initialize(int *argc, char ***argv)
{
    if (s_application)
        return;
    qputenv("QUILLMERE_LOCALE", "en");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The converter logs damaged files at info level; thousands of runs need no log.
    qputenv("QT_LOGGING_RULES", "quillmere.*=false");
    QStandardPaths::setTestModeEnabled(true);
    s_application = new QCoreApplication(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::English));
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");
    s_workDir = new QTemporaryDir;
    if (!s_workDir->isValid())
        fail("no temporary folder");
    QDir(s_workDir->path()).mkdir(QStringLiteral("images"));
}

int runOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!s_application)
        fail("initialize() was not called");
    const QDir work(s_workDir->path());
    const QString reportPath = work.filePath(QStringLiteral("report.kvxml"));
    const QString csvPath = work.filePath(QStringLiteral("out.csv"));
    const QString imageFolder
        = QFileInfo(work.filePath(QStringLiteral("images"))).absoluteFilePath();
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     int(qMin<std::size_t>(size, INT_MAX)));
    const int split = input.indexOf(optionsSeparator);
    const QByteArray reportPart = split < 0 ? input : input.left(split);
    const QByteArray optionsPart
        = split < 0 ? QByteArray() : input.mid(split + optionsSeparator.size());
    {
        QFile report(reportPath);
        if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input file");
        report.write(reportPart);
    }
    QFile::remove(csvPath);

    ReportConverter::Handler handler;
    // Now and then the conversion is aborted before it starts: it must answer once, false, and
    // leave nothing for the exports.
    const bool aborted = size % 7 == 3;
    if (aborted)
        handler.abortThrough(1);
    Counts counts;
    QObject::connect(&handler, &ReportConverter::Handler::processingComplete,
                     [&counts](bool) { ++counts.processing; });
    QObject::connect(&handler, &ReportConverter::Handler::csvExportComplete,
                     [&counts](bool) { ++counts.csv; });
    QObject::connect(&handler, &ReportConverter::Handler::imageExportComplete,
                     [&counts](bool) { ++counts.images; });
    QObject::connect(&handler, &ReportConverter::Handler::timeDiagramUpdated,
                     [&counts](const QString &svg, int) {
                         ++counts.timeDiagrams;
                         counts.timeSvg = svg;
                     });
    QObject::connect(&handler, &ReportConverter::Handler::qvDiagramUpdated,
                     [&counts](const QString &svg, int) {
                         ++counts.qvDiagrams;
                         counts.qvSvg = svg;
                     });

    QBuffer page;
    page.open(QIODevice::WriteOnly);
    bool processed = true;
    QObject::connect(&handler, &ReportConverter::Handler::processingComplete,
                     [&processed](bool ok) { processed = ok; });
    handler.onProcessRequest(reportPath, &page);
    if (counts.processing != 1)
        fail("processingComplete not sent exactly once");
    if (aborted) {
        if (processed || !handler.devices().empty() || !handler.screenshots().empty())
            fail("an aborted conversion kept its report");
    } else {
        if (page.data().isEmpty())
            fail("empty page");
        checkPage(page.data());
    }

    // Vary the export options with the input (or its options part) so that every branch gets
    // its share.
    const ExportOptions options = exportOptions(optionsPart, size);
    bool csvWritten = false;
    QObject::connect(&handler, &ReportConverter::Handler::csvExportComplete,
                     [&csvWritten](bool ok) { csvWritten = ok; });
    handler.onSaveToCsv(csvPath, options.quote, options.separator, options.decimalPoint,
                        options.includeSettings);
    if (counts.csv != 1)
        fail("csvExportComplete not sent exactly once");
    if (csvWritten != QFileInfo::exists(csvPath))
        fail("the CSV result does not match the file");
    if (aborted && csvWritten)
        fail("an aborted conversion was exported");

    // The base name comes from the report file's name in the product; a hostile one is tried
    // too, with path parts that must not leave the folder.
    handler.onExportImagesTo(
        size % 5 == 0 ? QStringLiteral("../../escape") : QStringLiteral("report"), imageFolder);
    if (counts.images != 1)
        fail("imageExportComplete not sent exactly once");
    checkWorkDir(work, imageFolder);
    removeImages(imageFolder);

    const int deviceId = handler.devices().empty() ? -1 : handler.devices().begin()->first;
    // The value names the diagrams draw, from the quantity table.
    std::vector<QLatin1String> voltages;
    std::vector<QLatin1String> charges;
    for (const quillmere::ValueCellKind &kind : quillmere::valueCells) {
        if (!kind.symbol)
            continue;
        (kind.group == quillmere::CellGroup::Pd ? charges : voltages)
            .push_back(quillmere::cellKey(kind.cell));
    }
    handler.onRecreateSVGDiagrams(deviceId, voltages[size % voltages.size()],
                                  charges[size % charges.size()]);
    if (counts.timeDiagrams != 1 || counts.qvDiagrams != 1)
        fail("diagram results not sent exactly once");
    checkDiagram(counts.timeSvg);
    checkDiagram(counts.qvSvg);
    return 0;
}

} // namespace quillmerefuzz
