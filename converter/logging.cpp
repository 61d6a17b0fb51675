// Logging category of the report converter.
#include "logging.h"

Q_LOGGING_CATEGORY(lcConverter, "quillmere.converter", QtWarningMsg)
