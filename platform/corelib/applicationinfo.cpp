// Placeholder until the real implementation lands.
#include "applicationinfo.h"
