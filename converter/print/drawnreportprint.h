// Prints a report with the engine for every section but the measured values, which are drawn;
// the drawn pages are joined in their place.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <QVector>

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

} // namespace quillmere
