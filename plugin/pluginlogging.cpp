// Logging category of the plug-in shell.
#include "pluginlogging.h"

Q_LOGGING_CATEGORY(lcPlugin, "quillmere.plugin", QtWarningMsg)
