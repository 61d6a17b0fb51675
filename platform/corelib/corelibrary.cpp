// Placeholder until the real implementation lands.
#include "corelibrary.h"
