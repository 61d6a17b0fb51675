// Prints a report with the engine for every section but the measured values, which are drawn.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <QVector>

#include <functional>

namespace quillmere {

struct DrawnReportJob
{
    QString reportFile;
    /// The page's options document (JSON) the print follows.
    QString optionsDocument;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString outputFile;
};

/// One print of the engine for a drawn report: \a script runs on the loaded print page, which is
/// then printed into \a pdfFile.
struct EnginePart
{
    QString script;
    QString pdfFile;
};

/// The engine's prints of a report whose measured values are drawn, and where the drawn pages
/// go among them.
struct DrawnReportPlan
{
    /// In the order of the finished PDF; each part starts a page of its own.
    QVector<EnginePart> engineParts;
    /// The index among engineParts before which the drawn pages go (their count: after all of
    /// them); -1 when the measured values are not shown.
    int drawnPosition = -1;
    /// Where the drawn pages are written.
    QString drawnPdfFile;
};

/// The plan for printing with \a optionsDocument (the page's options, JSON), with the parts'
/// files in \a folder. False with \a errorMessage set when the options are no JSON object.
bool planDrawnReport(const QString &optionsDocument, const QString &folder, DrawnReportPlan *plan,
                     QString *errorMessage);

/// Draws the measured values of job.reportFile (converted anew, so that the model drawn from
/// is complete and nobody else's) and joins them with the printed engine parts of \a plan into
/// job.outputFile, the drawn section's first page marked for the outline. False with
/// \a errorMessage set (naming the file and the cause) when anything failed.
bool completeDrawnReport(const DrawnReportJob &job, const DrawnReportPlan &plan,
                         QString *errorMessage);

/// Runs \a script on the loaded report page, then prints the page to \a pdfFile; false when
/// either failed.
using EnginePrint = std::function<bool(const QString &script, const QString &pdfFile)>;

/// Writes \a job's PDF: the sections before the measured values and those after them printed by
/// \a printEngine (each part starting a page of its own), and between them the measured values
/// drawn from the report model in the table order of the options. On failure returns false with
/// \a errorMessage set; the output is then not written.
bool printWithDrawnMeasuredValues(const DrawnReportJob &job, const EnginePrint &printEngine,
                                  QString *errorMessage);

} // namespace quillmere
