// Logging category of the content delivery.
#include "deliverylogging.h"

Q_LOGGING_CATEGORY(lcDelivery, "quillmere.delivery", QtWarningMsg)
