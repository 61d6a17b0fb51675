/*
 * Defines the log category of the finishing step, with warnings as its default threshold.
 */
#include "pdffinishlogging.h"

Q_LOGGING_CATEGORY(lcPdfFinish, "quillmere.pdffinish", QtWarningMsg)
