// Placeholder until the real implementation lands.
#include "variantmapjsonserializer.h"
