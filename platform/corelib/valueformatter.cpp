// Placeholder until the real implementation lands.
#include "valueformatter.h"
