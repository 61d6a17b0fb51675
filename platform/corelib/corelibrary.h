// Start and stop of the core library by the components that load it.
#pragma once

#include "corelib_export.h"

#include <QString>

namespace korvane {

class KORVANE_CORELIB_EXPORT CoreLibrary
{
public:
    /// Called once per loading component; nested calls are counted.
    static void initialize(const QString &identifier);
    static void deinitialize();

    static bool isInitialized();
    /// Identifier of the first component that initialised the library.
    static QString identifier();
};

} // namespace korvane
