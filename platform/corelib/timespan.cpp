// Placeholder until the real implementation lands.
#include "timespan.h"
