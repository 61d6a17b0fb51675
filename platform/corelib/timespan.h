// A span of time with microsecond resolution.
#pragma once

#include "corelib_export.h"

#include <QMetaType>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace korvane::utilities {

// Holds a time span as a whole count of microseconds plus a validity flag, converting from and to
// seconds in double.
template<typename Rep> class TimespanTempl
{
public:
    constexpr TimespanTempl() = default;

    /// Non-finite inputs give an invalid span; out-of-range inputs are clamped.
    static TimespanTempl fromSeconds(double seconds)
    {
        TimespanTempl span;
        if (!std::isfinite(seconds)) {
            span.m_valid = false;
            return span;
        }
        // Rounding keeps 0.29 s at 290000 even if the product lands just below it; the cast alone
        // would truncate.
        const double micro = std::round(seconds * 1e6);
        // For qint64 the maximum rounds up to 2^63 as a double, one past the range, so equality
        // must clamp too: casting that value would be undefined.
        const double limit = static_cast<double>(std::numeric_limits<Rep>::max());
        span.m_microseconds = micro >= limit ? std::numeric_limits<Rep>::max()
            : micro <= -limit                ? std::numeric_limits<Rep>::min()
                                             : static_cast<Rep>(micro);
        return span;
    }
    static TimespanTempl fromMicroseconds(Rep microseconds)
    {
        TimespanTempl span;
        span.m_microseconds = microseconds;
        return span;
    }

    bool isValid() const { return m_valid; }
    Rep microseconds() const { return m_microseconds; }
    double toSeconds() const
    {
        // NaN carries invalidity onward; ValueFormatter turns it into "N/A".
        return m_valid ? static_cast<double>(m_microseconds) / 1e6
                       : std::numeric_limits<double>::quiet_NaN();
    }

    bool operator==(const TimespanTempl &other) const
    {
        // Unlike NaN, two invalid spans from fromSeconds() compare equal, and neither equals a
        // valid zero span.
        return m_valid == other.m_valid && m_microseconds == other.m_microseconds;
    }
    bool operator!=(const TimespanTempl &other) const { return !(*this == other); }

private:
    // Stays 0 in an invalid span, so check isValid() before relying on microseconds().
    Rep m_microseconds = 0;
    bool m_valid = true;
};

using Timespan = TimespanTempl<qint64>;

/// Registers Timespan with the meta-type system under "korvane::utilities::Timespan".
KORVANE_CORELIB_EXPORT int registerTimespanMetaType();

} // namespace korvane::utilities

Q_DECLARE_METATYPE(korvane::utilities::Timespan)
