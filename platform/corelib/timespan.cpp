// A span of time with microsecond resolution.
#include "timespan.h"

namespace korvane::utilities {

int registerTimespanMetaType()
{
    return qRegisterMetaType<Timespan>("korvane::utilities::Timespan");
}

} // namespace korvane::utilities
