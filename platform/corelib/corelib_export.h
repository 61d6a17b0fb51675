// Export macro of the core library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(KORVANE_CORELIB_BUILD)
#define KORVANE_CORELIB_EXPORT Q_DECL_EXPORT
#else
#define KORVANE_CORELIB_EXPORT Q_DECL_IMPORT
#endif
