// Logging category of the core library.
#include "logging.h"

Q_LOGGING_CATEGORY(lcCoreLib, "quillmere.corelib", QtWarningMsg)
