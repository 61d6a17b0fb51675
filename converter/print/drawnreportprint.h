// Prints a report with the engine for every section but the measured values, which are drawn.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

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
