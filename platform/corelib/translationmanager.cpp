// Placeholder until the real implementation lands.
#include "translationmanager.h"
