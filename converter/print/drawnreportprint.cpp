// The engine prints the page twice, once with the sections before the measured values and once
// with those after them; the drawn pages go between the two parts.
#include "drawnreportprint.h"

#include "measuredvaluespdfwriter.h"
#include "nulldevice.h"
#include "pdfsplice.h"
#include "reportconverterhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <array>

namespace quillmere {

namespace {

// Prepares a report print in one step and completes it in another. planDrawnReport sorts the
// sections and produces up to two scripts with their PDF file names, split around the measured
// values. Those files must have been printed before completeDrawnReport runs, since it counts
// their pages, draws the measured values into a file of their own and joins all of them in order.
// Sections are addressed by half-open index ranges into the sorted list. Both steps parse the
// options text again, so they need the same document.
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
    // A missing order gives an empty object, and a missing entry counts as 0. Without any
    // positions the sort therefore keeps the order of the array above; a position of -1 for "data"
    // alone would put it first.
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
    // Sections outside the range are switched off, while those inside keep their own setting, so a
    // section the user hid stays hidden. The options are a copy, which leaves the caller's object
    // unchanged for the next part.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i < first || i >= last)
            options.insert(QLatin1String(sorted[i].showKey), false);
    }
    const QString document
        = QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact));
    // An empty display value removes the inline setting, so the style sheet decides again.
    const QString display = withTitle ? QStringLiteral("''") : QStringLiteral("'none'");
    // Both placeholders are filled in one pass, so a "%2" inside the options text is not replaced.
    return QStringLiteral("(function() {"
                          "  applyOptions(%1);"
                          "  for (const element of document.querySelectorAll('h1, #logo'))"
                          "    element.style.display = %2;"
                          "  return true;"
                          "})()")
        .arg(document, display);
}

// A key that is missing or not a boolean counts as shown. An empty range gives false.
bool anyShown(const QJsonObject &options, const std::vector<Section> &sorted, std::size_t first,
              std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (options.value(QLatin1String(sorted[i].showKey)).toBool(true))
            return true;
    }
    return false;
}

bool drawMeasuredValues(const DrawnReportJob &job, const QJsonObject &options,
                        const QString &pdfFile, QString *errorMessage)
{
    ReportConverter::Handler handler;
    // Stays false unless the handler reports success, so a request that ends without the signal is
    // treated as a failure.
    bool converted = false;
    QObject::connect(&handler, &ReportConverter::Handler::processingComplete,
                     [&converted](bool ok) { converted = ok; });
    NullDevice page;
    // Run for the values it collects in the handler; the page text goes to a device that is not
    // read afterwards.
    handler.onProcessRequest(job.reportFile, &page);
    if (!converted) {
        *errorMessage = QStringLiteral("%1 could not be converted").arg(job.reportFile);
        return false;
    }
    MeasuredValuesPrintOptions printOptions
        = MeasuredValuesPrintOptions::fromOptionsDocument(options.toVariantMap());
    // Page size and orientation of the job replace whatever the options document gave.
    printOptions.pageSize = job.pageSize;
    printOptions.orientation = job.orientation;
    // Holds pointers into the handler, which must stay alive until the writer has finished.
    const MeasuredValuesSource source {&handler.devices(), &handler.measuredValues(),
                                       &handler.columnIndex(), &handler.valueSeen()};
    const MeasuredValuesPrintResult result
        = MeasuredValuesPdfWriter(source, printOptions).write(pdfFile);
    if (!result.ok)
        *errorMessage = result.errorMessage;
    return result.ok;
}

/// The outline marker of the drawn section, as the page script places it on printed captions.
QString sectionMarker()
{
    // Percent-encoding keeps the caption in one piece: untranslated, it ends in
    // "Measured%20Values".
    return QStringLiteral("quillmere-section:data?")
        + QString::fromLatin1(QUrl::toPercentEncoding(
            QCoreApplication::translate("ReportConverter", "Measured Values")));
}

// Failure is told by the error text and not by the result, since an empty object is also a valid
// set of options.
QJsonObject parseOptions(const QString &optionsDocument, QString *errorMessage)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(optionsDocument.toUtf8(), &parseError);
    // A JSON array parses without an error and still has to be refused.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *errorMessage = parseError.error != QJsonParseError::NoError
            ? QStringLiteral("the report options are no valid JSON: %1")
                  .arg(parseError.errorString())
            : QStringLiteral("the report options are no JSON object");
        return {};
    }
    return document.object();
}

} // namespace

bool planDrawnReport(const QString &optionsDocument, const QString &folder, DrawnReportPlan *plan,
                     QString *errorMessage)
{
    QString ignored;
    QString &error = errorMessage ? *errorMessage : ignored;
    // Callers test for an empty message, so text left from an earlier call would look like a
    // failure.
    error.clear();
    const QJsonObject options = parseOptions(optionsDocument, &error);
    if (!error.isEmpty())
        return false;
    *plan = DrawnReportPlan();
    const QDir dir(folder);
    plan->drawnPdfFile = dir.filePath(QStringLiteral("measured-values.pdf"));
    const std::vector<Section> sorted = orderedSections(options);
    // The entry is always found, because the sorted list holds the fixed sections; data + 1 is
    // therefore at most the list's size.
    const auto data
        = std::size_t(std::find_if(sorted.begin(), sorted.end(),
                                   [](const Section &s) { return qstrcmp(s.name, "data") == 0; })
                      - sorted.begin());
    const auto addPart
        = [&](std::size_t first, std::size_t last, bool withTitle, const QString &name) {
              plan->engineParts.append(
                  {partScript(options, sorted, first, last, withTitle), dir.filePath(name)});
          };
    // With the measured values hidden, a single part covers all sections and drawnPosition keeps
    // its default.
    if (!options.value(QStringLiteral("showData")).toBool(true)) {
        addPart(0, sorted.size(), true, QStringLiteral("all.pdf"));
        return true;
    }
    // In the default order data is 2, so the parts cover the ranges 0 to 2 and 3 to 5. The title
    // goes to the first part that is printed, which is the one after the drawn pages if nothing is
    // shown before them.
    const bool before = anyShown(options, sorted, 0, data);
    if (before)
        addPart(0, data, true, QStringLiteral("before.pdf"));
    // Must be read between the two parts: the size is 0 or 1 here and marks where the drawn file
    // is inserted.
    plan->drawnPosition = plan->engineParts.size();
    if (anyShown(options, sorted, data + 1, sorted.size()))
        addPart(data + 1, sorted.size(), !before, QStringLiteral("after.pdf"));
    return true;
}

bool completeDrawnReport(const DrawnReportJob &job, const DrawnReportPlan &plan,
                         QString *errorMessage)
{
    QString ignored;
    QString &error = errorMessage ? *errorMessage : ignored;
    error.clear();
    const QJsonObject options = parseOptions(job.optionsDocument, &error);
    if (!error.isEmpty())
        return false;
    QStringList parts;
    QVector<PdfPageMarker> markers;
    int pages = 0;
    // Runs one past the last part, so that the drawn pages are also placed when no part follows
    // them; the break below prevents access beyond the end.
    for (int i = 0; i <= plan.engineParts.size(); ++i) {
        if (i == plan.drawnPosition) {
            if (!drawMeasuredValues(job, options, plan.drawnPdfFile, &error))
                return false;
            // The marker takes the number of pages ahead of the drawn ones, for example 3 after a
            // first part of 3 pages.
            markers.append({pages, sectionMarker()});
            parts << plan.drawnPdfFile;
        }
        if (i == plan.engineParts.size())
            break;
        const QString &file = plan.engineParts.at(i).pdfFile;
        // Only parts ahead of the drawn pages shift the marker, so later ones are not counted.
        if (plan.drawnPosition > i) {
            const int count = pdfPageCount(file, &error);
            if (count < 0)
                return false;
            pages += count;
        }
        parts << file;
    }
    return joinPdfFiles(parts, markers, job.outputFile, &error);
}

} // namespace quillmere
