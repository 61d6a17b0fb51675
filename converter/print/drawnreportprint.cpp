// The engine prints the page twice, once with the sections before the measured values and once
// with those after them; the drawn pages go between the two parts.
#include "drawnreportprint.h"

#include "measuredvaluespdfwriter.h"
#include "pdfsplice.h"
#include "reportconverterhandler.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace quillmere {

namespace {

/// Discards the HTML page: only the report model is wanted.
class DiscardingDevice : public QIODevice
{
public:
    DiscardingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
};

struct Section
{
    const char *name;
    const char *showKey;
};

// The page's tables and the options that show them, in the page's own order.
const std::array<Section, 5> sections = {{{"headData", "showHeadData"},
                                          {"configuration", "showConfig"},
                                          {"data", "showData"},
                                          {"screenshots", "showScreenshots"},
                                          {"assessment", "showAssessments"}}};

/// The sections in the table order of \a options (stable for equal positions, as the page sorts).
std::vector<Section> orderedSections(const QJsonObject &options)
{
    const QJsonObject order = options.value(QStringLiteral("order")).toObject();
    std::vector<Section> sorted(sections.begin(), sections.end());
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Section &a, const Section &b) {
        return order.value(QLatin1String(a.name)).toDouble()
            < order.value(QLatin1String(b.name)).toDouble();
    });
    return sorted;
}

/// The script that shows only the sections from \a first to \a last of \a sorted, with the
/// title and logo only when \a withTitle.
QString partScript(QJsonObject options, const std::vector<Section> &sorted, std::size_t first,
                   std::size_t last, bool withTitle)
{
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i < first || i >= last)
            options.insert(QLatin1String(sorted[i].showKey), false);
    }
    const QString document
        = QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact));
    const QString display = withTitle ? QStringLiteral("''") : QStringLiteral("'none'");
    return QStringLiteral("(function() {"
                          "  applyOptions(%1);"
                          "  for (const element of document.querySelectorAll('h1, #logo'))"
                          "    element.style.display = %2;"
                          "  return true;"
                          "})()")
        .arg(document, display);
}

bool anyShown(const QJsonObject &options, const std::vector<Section> &sorted, std::size_t first,
              std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (options.value(QLatin1String(sorted[i].showKey)).toBool(true))
            return true;
    }
    return false;
}

/// Copies \a from over \a to.
bool copyOver(const QString &from, const QString &to, QString *errorMessage)
{
    if ((QFile::exists(to) && !QFile::remove(to)) || !QFile::copy(from, to)) {
        *errorMessage = QStringLiteral("Cannot write \"%1\"").arg(to);
        return false;
    }
    return true;
}

bool drawMeasuredValues(const DrawnReportJob &job, const QJsonObject &options,
                        const QString &pdfFile, QString *errorMessage)
{
    ReportConverter::Handler handler;
    bool converted = false;
    QObject::connect(&handler, &ReportConverter::Handler::processingComplete,
                     [&converted](bool ok) { converted = ok; });
    DiscardingDevice page;
    handler.onProcessRequest(job.reportFile, &page);
    if (!converted) {
        *errorMessage = QStringLiteral("%1 could not be converted").arg(job.reportFile);
        return false;
    }
    MeasuredValuesPrintOptions printOptions
        = MeasuredValuesPrintOptions::fromOptionsDocument(options.toVariantMap());
    printOptions.pageSize = job.pageSize;
    printOptions.orientation = job.orientation;
    const MeasuredValuesSource source {&handler.devices(), &handler.measuredValues(),
                                       &handler.columnIndex(), &handler.valueSeen()};
    const MeasuredValuesPrintResult result
        = MeasuredValuesPdfWriter(source, printOptions).write(pdfFile);
    if (!result.ok)
        *errorMessage = result.errorMessage;
    return result.ok;
}

} // namespace

bool printWithDrawnMeasuredValues(const DrawnReportJob &job, const EnginePrint &printEngine,
                                  QString *errorMessage)
{
    QString ignored;
    QString &error = errorMessage ? *errorMessage : ignored;
    QJsonParseError parseError;
    const QJsonObject options
        = QJsonDocument::fromJson(job.optionsDocument.toUtf8(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("the report options are no valid JSON: %1")
                    .arg(parseError.errorString());
        return false;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error
            = QStringLiteral("no temporary folder for the PDF parts: %1").arg(folder.errorString());
        return false;
    }

    const std::vector<Section> sorted = orderedSections(options);
    const auto data
        = std::size_t(std::find_if(sorted.begin(), sorted.end(),
                                   [](const Section &s) { return qstrcmp(s.name, "data") == 0; })
                      - sorted.begin());
    const bool showData = options.value(QStringLiteral("showData")).toBool(true);
    std::vector<QString> parts;
    const auto printPart = [&](std::size_t first, std::size_t last, bool withTitle,
                               const QString &name) {
        const QString file = folder.filePath(name);
        if (!printEngine(partScript(options, sorted, first, last, withTitle), file)) {
            error = QStringLiteral("the PDF file %1 could not be written").arg(job.outputFile);
            return false;
        }
        parts.push_back(file);
        return true;
    };

    if (!showData) {
        return printPart(0, sorted.size(), true, QStringLiteral("all.pdf"))
            && copyOver(parts.front(), job.outputFile, &error);
    }

    const bool before = anyShown(options, sorted, 0, data);
    if (before && !printPart(0, data, true, QStringLiteral("before.pdf")))
        return false;
    const QString drawn = folder.filePath(QStringLiteral("measured-values.pdf"));
    if (!drawMeasuredValues(job, options, drawn, &error))
        return false;
    parts.push_back(drawn);
    if (anyShown(options, sorted, data + 1, sorted.size())
        && !printPart(data + 1, sorted.size(), !before, QStringLiteral("after.pdf")))
        return false;

    // Each part appended to the pages so far.
    QString joined = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const QString target = i + 1 == parts.size()
            ? job.outputFile
            : folder.filePath(QStringLiteral("joined-%1.pdf").arg(i));
        if (!insertPdfPages(joined, parts[i], -1, target, &error))
            return false;
        joined = target;
    }
    return parts.size() > 1 || copyOver(joined, job.outputFile, &error);
}

} // namespace quillmere
