// The CSV export of a report model.
#pragma once

#include "csvexportoptions.h"
#include "reportmodel.h"

#include <QString>

namespace quillmere {

/// Writes the measured values of \a model (and its settings, when asked) into \a fileName, in
/// full or not at all. False when nothing was written: no channel, no values, nothing in the
/// scope, or a file that could not be written.
bool writeCsv(const ReportModel &model, const QString &fileName, const CsvExportOptions &options);

} // namespace quillmere
