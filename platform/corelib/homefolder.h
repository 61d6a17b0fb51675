// A usable home folder for the programs: Qt derives every settings, data and cache folder from
// HOME, and creates them at the file-system root when HOME is unset.
#pragma once

#include "corelib_export.h"

#include <QString>

namespace korvane::utilities {

/// Makes sure HOME names an existing folder. When it is unset, empty, "/" or missing, it is set
/// to a private temporary folder that is removed at exit: nothing persists, and nothing is
/// created at the root or at the missing path. Returns the warning to show once, or an empty text
/// when HOME was usable. Runs by itself when the library is loaded; calling it again changes
/// nothing.
KORVANE_CORELIB_EXPORT QString ensureUsableHomeFolder();

/// The warning of the fallback taken when the library was loaded, or an empty text.
KORVANE_CORELIB_EXPORT QString homeFolderWarning();

} // namespace korvane::utilities
