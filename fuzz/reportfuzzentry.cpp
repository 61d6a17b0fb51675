// Runs the real worker over one input: conversion into memory, CSV export, screenshot export and
// one pair of re-drawn diagrams, and checks what must hold for every input.
#include "reportfuzzentry.h"

#include "reportconverterhandler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
    {
        QFile report(reportPath);
        if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input file");
        report.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    ReportConverter::Handler handler;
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
    handler.onProcessRequest(reportPath, &page);
    if (counts.processing != 1)
        fail("processingComplete not sent exactly once");
    if (page.data().isEmpty())
        fail("empty page");
    checkPage(page.data());

    // Vary the export options with the input so that every branch gets its share.
    const bool quote = size % 2 == 0;
    const bool includeSettings = size % 3 != 0;
    handler.onSaveToCsv(csvPath, quote, quote ? QStringLiteral(";") : QStringLiteral(","),
                        quote ? QStringLiteral(",") : QStringLiteral("."), includeSettings);
    if (counts.csv != 1)
        fail("csvExportComplete not sent exactly once");

    // The base name comes from the report file's name in the product; a hostile one is tried
    // too, with path parts that must not leave the folder.
    handler.onExportImagesTo(
        size % 5 == 0 ? QStringLiteral("../../escape") : QStringLiteral("report"), imageFolder);
    if (counts.images != 1)
        fail("imageExportComplete not sent exactly once");
    checkWorkDir(work, imageFolder);
    removeImages(imageFolder);

    const int deviceId = handler.devices().empty() ? -1 : handler.devices().begin()->first;
    static const char *const voltages[] = {"rmsVoltage", "peakVoltage", "dcVoltage"};
    static const char *const charges[]
        = {"apparentCharge", "peakCharge", "averageCharge", "pdPeakVoltage"};
    handler.onRecreateSVGDiagrams(deviceId, QLatin1String(voltages[size % 3]),
                                  QLatin1String(charges[size % 4]));
    if (counts.timeDiagrams != 1 || counts.qvDiagrams != 1)
        fail("diagram results not sent exactly once");
    checkDiagram(counts.timeSvg);
    checkDiagram(counts.qvSvg);
    return 0;
}

} // namespace quillmerefuzz
