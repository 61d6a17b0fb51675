// Writes values of a quantity as text with its unit and reads such texts back, for QML editors.
#include "qmlvalueformatter.h"

#include "quantity.h"
#include "translationmanager.h"
#include "valueformatter.h"

#include <algorithm>
#include <cmath>
#include <limits>

using korvane::utilities::TranslationManager;

namespace {

// Turns numbers into text with a unit and typed text back into numbers. Both directions share one
// quantity map for the unit and prefix choice, and one locale that follows the translation
// manager's language. Writing rounds to the significant digits and leaves the layout to the core
// library; reading strips the unit, then a prefix, and scales the rest. Setters and locale updates
// emit their signals only when the value really changes.
constexpr int kMaxSignificantDigits = 15;
constexpr int kExponentStepSi = 3;
constexpr int kExponentStepPlain = 1;
constexpr int kUnlimitedDigits = 65536;

struct SiPrefix
{
    // Compared case-sensitively, which keeps "m" (-3) apart from "M" (6).
    QChar symbol;
    int exponent;
};

// "u" stands in for the micro sign, which keyboards rarely offer.
const SiPrefix SiPrefixes[] = {
    {QLatin1Char('p'), -12}, {QLatin1Char('n'), -9}, {QChar(0x00B5), -6},   {QChar(0x03BC), -6},
    {QLatin1Char('u'), -6},  {QLatin1Char('m'), -3}, {QLatin1Char('k'), 3}, {QLatin1Char('M'), 6},
    {QLatin1Char('G'), 9},   {QLatin1Char('T'), 12},
};

double notANumber()
{
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

QmlValueFormatter::QmlValueFormatter(QObject *parent) : QObject(parent)
{
    // Takes over the current language at once, since the connection below only reports later
    // changes.
    updateLocale();
    connect(&TranslationManager::instance(), &TranslationManager::localeChanged, this,
            &QmlValueFormatter::updateLocale);
}

void QmlValueFormatter::setQuantity(const QVariantMap &quantity)
{
    if (quantity == m_quantity)
        return;
    m_quantity = quantity;
    emit quantityChanged();
}

void QmlValueFormatter::setSignificantDigits(int digits)
{
    // Clamped before the comparison, so asking for 20 digits when 15 are set emits nothing.
    digits = std::clamp(digits, 1, kMaxSignificantDigits);
    if (digits == m_significantDigits)
        return;
    m_significantDigits = digits;
    emit significantDigitsChanged();
}

QString QmlValueFormatter::format(double value) const
{
    if (std::isnan(value))
        return QString();
    const korvane::variables::Quantity quantity(m_quantity.value(QStringLiteral("name")).toString(),
                                                unit());
    const korvane::utilities::ValueFormatter formatter(
        korvane::utilities::FormatterOption::NoOption, m_locale, quantity, m_significantDigits,
        usesSiPrefixes() ? kExponentStepSi : kExponentStepPlain, kUnlimitedDigits, kUnlimitedDigits,
        QString(), QStringLiteral(" "));
    return formatter.formatDouble(round(value));
}

double QmlValueFormatter::parse(const QString &text) const
{
    QString number = text.simplified();
    const QString unitText = unit();
    // The unit has to go before the prefix is looked for: with the unit "V", "2.5 kV" becomes "2.5
    // k", then "2.5" with exponent 3, and gives 2500.
    if (!unitText.isEmpty() && number.endsWith(unitText))
        number.chop(unitText.size());
    number = number.trimmed();
    int exponent = 0;
    if (usesSiPrefixes() && !number.isEmpty()) {
        const QChar last = number.back();
        for (const SiPrefix &prefix : SiPrefixes) {
            if (prefix.symbol == last) {
                exponent = prefix.exponent;
                number.chop(1);
                number = number.trimmed();
                break;
            }
        }
    }
    if (number.isEmpty())
        return notANumber();
    bool ok = false;
    // The locale's reading wins over the plain one: in German "1.500" is 1500, not 1.5.
    double value = m_locale.toDouble(number, &ok);
    if (!ok)
        value = QLocale::c().toDouble(number, &ok);
    // Qt also converts "inf" and "nan" successfully, so these are turned away here.
    if (!ok || !std::isfinite(value))
        return notANumber();
    return value * std::pow(10.0, exponent);
}

double QmlValueFormatter::round(double value) const
{
    // Zero has no finite logarithm, so it must not reach the magnitude calculation.
    if (!std::isfinite(value) || value == 0)
        return value;
    // With 3 digits, 1234.5 has magnitude 3 and decimals -1, giving 1230; 0.012345 has magnitude
    // -2 and decimals 4, giving 0.0123.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = m_significantDigits - 1 - magnitude;
    // Scaling by a power of ten and back keeps 0.1 exact where dividing by 1e-1 would not.
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        return std::round(value * scale) / scale;
    }
    const double scale = std::pow(10.0, -decimals);
    return std::round(value / scale) * scale;
}

QString QmlValueFormatter::unit() const
{
    return m_quantity.value(QStringLiteral("unit")).toString();
}

bool QmlValueFormatter::usesSiPrefixes() const
{
    // A map without this key reads as false, so no prefixes are used until a quantity is set.
    return m_quantity.value(QStringLiteral("siPrefixes")).toBool();
}

void QmlValueFormatter::updateLocale()
{
    const QLocale locale(TranslationManager::instance().locale());
    if (locale == m_locale)
        return;
    m_locale = locale;
    emit localeChanged();
}
