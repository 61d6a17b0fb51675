// Logging category of the viewer application.
#include "viewerlogging.h"

Q_LOGGING_CATEGORY(lcViewer, "quillmere.ui.viewer", QtWarningMsg)
