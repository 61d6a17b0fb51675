// Logging category of the view models.
#include "viewmodellogging.h"

Q_LOGGING_CATEGORY(lcViewModel, "quillmere.viewmodel", QtWarningMsg)
