// Logging category of the command-line tool.
#include "clilogging.h"

Q_LOGGING_CATEGORY(lcCli, "quillmere.cli", QtWarningMsg)
