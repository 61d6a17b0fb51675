// Reads and writes a QVariantMap as a JSON object file.
#pragma once

#include "corelib_export.h"

#include <QString>
#include <QVariantMap>

namespace korvane::utilities {

class KORVANE_CORELIB_EXPORT VariantMapJsonSerializer
{
public:
    /// False, with \a map untouched, when the file is missing, unreadable or not a JSON object.
    static bool load(const QString &path, QVariantMap &map);
    /// Writes atomically: the old file stays intact when the write fails. \a indented selects
    /// readable output.
    static bool store(const QString &path, const QVariantMap &map, bool indented);
};

} // namespace korvane::utilities
