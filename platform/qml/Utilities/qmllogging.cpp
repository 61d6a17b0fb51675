// Logging category of the theme, utility and variable QML modules.
#include "qmllogging.h"

Q_LOGGING_CATEGORY(lcUi, "quillmere.ui", QtWarningMsg)
