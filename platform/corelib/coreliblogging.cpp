// Logging category of the core library.
#include "coreliblogging.h"

Q_LOGGING_CATEGORY(lcCoreLib, "quillmere.corelib", QtWarningMsg)
