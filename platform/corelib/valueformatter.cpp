// Turns numbers into text with SI prefix and unit.
//
// The formatter runs for every cell of large reports, so the number path avoids QLocale number
// conversion, regular expressions and temporary strings: digits come from std::to_chars (exact,
// locale independent) into a stack buffer, and only the decimal point is taken from the locale.
#include "valueformatter.h"

#include "timespan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace korvane::utilities {

namespace {

constexpr int kLargestPrefixIndex = 8; // yotta; yocto is -8
constexpr int kMaxDecimals = 340; // enough for the smallest subnormal double
constexpr int kBufferSize = 720; // sign, 309 integer digits, point and kMaxDecimals
constexpr int kMaxSignificantDigits = 17;

// Plain (unprefixed) numbers outside [1e-3, 1e6) are written in exponent form, e.g. "1.23e+06".
constexpr double kPlainLowerLimit = 1e-3;
constexpr double kPlainUpperLimit = 1e6;

QChar siPrefix(int index)
{
    static constexpr char16_t prefixes[] = u"yzafpn\u00B5m kMGTPEZY";
    return index == 0 ? QChar() : QChar(prefixes[index + kLargestPrefixIndex]);
}

double power10(int exponent)
{
    static constexpr double exact[]
        = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent <= 22)
        return exact[exponent];
    return std::pow(10.0, exponent);
}

/// floor(log10(magnitude)) for a positive finite magnitude; log10 may be one off at powers of ten.
int decimalExponent(double magnitude)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    if (magnitude < power10(exponent))
        --exponent;
    else if (magnitude >= power10(exponent + 1))
        ++exponent;
    return exponent;
}

int floorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

/// Drops trailing zeros after a decimal point (and the point itself when nothing follows it).
char *trimFraction(char *begin, char *end)
{
    if (!std::memchr(begin, '.', static_cast<size_t>(end - begin)))
        return end;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    return end;
}

/// True for texts such as "-0" that rounding left without any non-zero digit.
/// Appends the \a length digits at \a begin to \a out with \a decimalPoint for their '.'.
void appendDigits(QString &out, const char *begin, int length, QChar decimalPoint)
{
    const void *point = std::memchr(begin, '.', static_cast<size_t>(length));
    const int pointIndex
        = point ? out.size() + static_cast<int>(static_cast<const char *>(point) - begin) : -1;
    out += QLatin1String(begin, length);
    if (pointIndex >= 0)
        out[pointIndex] = decimalPoint;
}

bool isNegativeZero(const char *begin, const char *end)
{
    if (begin == end || *begin != '-')
        return false;
    return std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; });
}

QString notAvailable()
{
    return QStringLiteral("N/A");
}

} // namespace

ValueFormatter::ValueFormatter(FormatterOptions options, const QLocale &locale,
                               const variables::Quantity &quantity, int significantDigits,
                               int exponentStep, int maxIntegerDigits, int maxFractionDigits,
                               const QString &prefixText, const QString &unitSeparator)
    : m_options(options)
    , m_locale(locale)
    , m_quantity(quantity)
    , m_significantDigits(std::clamp(significantDigits, 1, kMaxSignificantDigits))
    , m_exponentStep(exponentStep)
    , m_maxIntegerDigits(std::max(1, maxIntegerDigits))
    , m_maxFractionDigits(std::clamp(maxFractionDigits, 0, kMaxDecimals))
    , m_prefixText(prefixText)
    , m_unitSeparator(unitSeparator)
    , m_decimalPoint(locale.decimalPoint())
{
    updateQuantityFlags();
}

ValueFormatter::~ValueFormatter() = default;

QString ValueFormatter::format(const QVariant &value) const
{
    const int type = value.userType();
    if (type == qMetaTypeId<Timespan>()) {
        const double seconds = value.value<Timespan>().toSeconds();
        return m_humanReadableTime ? formatHumanTime(seconds) : formatDuration(seconds);
    }
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return formatDouble(value.toDouble());
    default:
        return notAvailable();
    }
}

QString ValueFormatter::formatDouble(double value) const
{
    if (std::isnan(value))
        return notAvailable();
    if (m_humanReadableTime)
        return formatHumanTime(value);
    const QString unit = m_quantity.unit();
    if (std::isinf(value))
        return formatInfinite(value, unit);
    // Unitless values (calibration factors and the like) carry no SI prefix: k = 1 reads "1".
    if (unit.isEmpty() || m_exponentStep != 3)
        return formatPlain(value, unit);
    return formatSi(value, unit);
}

void ValueFormatter::setQuantity(const variables::Quantity &quantity)
{
    m_quantity = quantity;
    updateQuantityFlags();
}

void ValueFormatter::updateQuantityFlags()
{
    m_humanReadableTime = m_options.testFlag(FormatterOption::HumanReadableTime)
        && m_quantity.unit() == QLatin1String("s");
}

// The prefix follows from the value before rounding, so a carry (999.96 with four digits) gives
// "1000" in the same prefix band rather than moving to the next prefix.
QString ValueFormatter::formatSi(double value, const QString &unit) const
{
    QString out;
    out.reserve(m_prefixText.size() + 16 + m_unitSeparator.size() + unit.size());
    out += m_prefixText;
    if (value == 0) {
        out += QLatin1Char('0');
        appendUnit(out, QChar(), unit);
        return out;
    }
    const int exponent = decimalExponent(std::fabs(value));
    const int index = std::clamp(floorDiv(exponent, 3), -kLargestPrefixIndex, kLargestPrefixIndex);
    const int scale = 3 * index;
    const double mantissa = scale >= 0 ? value / power10(scale) : value * power10(-scale);
    appendFixed(out, mantissa, decimalsFor(exponent - scale));
    appendUnit(out, siPrefix(index), unit);
    return out;
}

QString ValueFormatter::formatPlain(double value, const QString &unit) const
{
    QString out;
    out.reserve(m_prefixText.size() + 16 + m_unitSeparator.size() + unit.size());
    out += m_prefixText;
    const double magnitude = std::fabs(value);
    if (value == 0) {
        out += QLatin1Char('0');
    } else if (magnitude < kPlainLowerLimit || magnitude >= kPlainUpperLimit) {
        appendScientific(out, value);
    } else {
        const int exponent = decimalExponent(magnitude);
        if (exponent + 1 > m_maxIntegerDigits)
            appendScientific(out, value);
        else
            appendFixed(out, value, decimalsFor(exponent));
    }
    appendUnit(out, QChar(), unit);
    return out;
}

QString ValueFormatter::formatScaled(double value, const QString &unit) const
{
    QString out;
    out.reserve(m_prefixText.size() + 16 + m_unitSeparator.size() + unit.size());
    out += m_prefixText;
    appendFixed(out, value, decimalsFor(decimalExponent(std::fabs(value))));
    appendUnit(out, QChar(), unit);
    return out;
}

QString ValueFormatter::formatInfinite(double value, const QString &unit) const
{
    QString out = m_prefixText;
    if (value < 0) {
        out += QLatin1Char('-');
        out += m_unitSeparator;
    }
    out += QLatin1String("&#x221E;");
    appendUnit(out, QChar(), unit);
    return out;
}

// Below a minute a signed SI time, then minutes, hours and days with the significant digits.
QString ValueFormatter::formatHumanTime(double seconds) const
{
    if (std::isnan(seconds))
        return notAvailable();
    const QString secondUnit = m_quantity.unit();
    if (std::isinf(seconds))
        return formatInfinite(seconds, secondUnit);
    const double magnitude = std::fabs(seconds);
    if (magnitude < 60)
        return m_exponentStep == 3 ? formatSi(seconds, secondUnit)
                                   : formatPlain(seconds, secondUnit);
    if (magnitude < 3600)
        return formatScaled(seconds / 60, QStringLiteral("min"));
    if (magnitude < 86400)
        return formatScaled(seconds / 3600, QStringLiteral("h"));
    return formatScaled(seconds / 86400, QStringLiteral("d"));
}

// Hours and minutes as whole numbers (C locale), then the seconds rounded to a tenth, written with
// the locale's decimal point: "1 h 2 min 5.3 s". A negative span is written as its magnitude with
// a leading minus sign.
QString ValueFormatter::formatDuration(double seconds) const
{
    if (!std::isfinite(seconds))
        return notAvailable();
    const QString secondUnit = QStringLiteral("s");
    const double magnitude = std::fabs(seconds);
    const double hours = std::floor(magnitude / 3600);
    double rest = magnitude - 3600 * hours;
    const double minutes = std::floor(rest / 60);
    rest -= 60 * minutes;
    const double tenths = std::round(10 * rest) / 10;

    QString pieces;
    if (hours != 0) {
        pieces += QString::number(hours, 'g', 6);
        pieces += m_unitSeparator;
        pieces += QLatin1String("h ");
    }
    if (minutes != 0) {
        pieces += QString::number(minutes, 'g', 6);
        pieces += m_unitSeparator;
        pieces += QLatin1String("min ");
    }
    if (tenths != 0) {
        appendFixed(pieces, tenths, 1);
        pieces += m_unitSeparator;
        pieces += secondUnit;
    }
    pieces = pieces.trimmed();

    QString out = m_prefixText;
    // A span that rounds to nothing (below 0.05 s) still reads as a duration.
    if (pieces.isEmpty()) {
        out += QLatin1Char('0');
        out += m_unitSeparator;
        out += secondUnit;
        return out;
    }
    if (seconds < 0)
        out += QLatin1Char('-');
    out += pieces;
    return out;
}

void ValueFormatter::appendFixed(QString &out, double value, int decimals) const
{
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, kMaxDecimals));
    if (result.ec != std::errc()) {
        appendScientific(out, value);
        return;
    }
    const char *begin = buffer;
    const char *end = trimFraction(buffer, result.ptr);
    if (isNegativeZero(begin, end))
        ++begin;
    appendDigits(out, begin, static_cast<int>(end - begin), m_decimalPoint);
}

void ValueFormatter::appendScientific(QString &out, double value) const
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                      std::chars_format::scientific, m_significantDigits - 1);
    if (result.ec != std::errc()) {
        out += notAvailable();
        return;
    }
    char *exponent = static_cast<char *>(std::memchr(buffer, 'e', result.ptr - buffer));
    char *mantissaEnd = exponent ? exponent : result.ptr;
    const char *trimmedEnd = trimFraction(buffer, mantissaEnd);
    appendDigits(out, buffer, static_cast<int>(trimmedEnd - buffer), m_decimalPoint);
    out += QLatin1String(mantissaEnd, static_cast<int>(result.ptr - mantissaEnd));
}

void ValueFormatter::appendUnit(QString &out, QChar prefix, const QString &unit) const
{
    if (unit.isEmpty())
        return;
    out += m_unitSeparator;
    if (!prefix.isNull())
        out += prefix;
    out += unit;
}

int ValueFormatter::decimalsFor(int decimalExponent) const
{
    return std::clamp(m_significantDigits - 1 - decimalExponent, 0, m_maxFractionDigits);
}

} // namespace korvane::utilities
