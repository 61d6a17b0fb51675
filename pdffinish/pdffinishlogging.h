// Logging category of the PDF finishing step.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPdfFinish)
