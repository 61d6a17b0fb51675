// Logging category of the report converter.
#include "converterlogging.h"

Q_LOGGING_CATEGORY(lcConverter, "quillmere.converter", QtWarningMsg)
