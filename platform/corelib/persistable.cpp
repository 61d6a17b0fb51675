// Placeholder until the real implementation lands.
#include "persistable.h"
