// The screenshot export of a report model.
#pragma once

#include "reportmodel.h"

#include <QString>

namespace quillmere {

/// Writes every screenshot of \a model as a PNG file into \a folder, named after \a baseName
/// (the report file's name), the time, the channel and the type. False when any image could
/// not be written; later images are still written.
bool writeImages(const ReportModel &model, const QString &baseName, const QString &folder);

} // namespace quillmere
