// Turns numbers into text with SI prefix and unit.
#pragma once

#include "corelib_export.h"
#include "quantity.h"

#include <QFlags>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace korvane::utilities {

enum class FormatterOption {
    NoOption = 0x00,
    /// Times as human-readable spans: SI seconds below a minute, then minutes, hours, days.
    HumanReadableTime = 0x40,
};
Q_DECLARE_FLAGS(FormatterOptions, FormatterOption)

class KORVANE_CORELIB_EXPORT ValueFormatter
{
public:
    /// \a significantDigits digits of the mantissa; \a exponentStep 3 selects SI prefixes (yocto
    /// to yotta), any other value writes numbers without prefix. Values of a quantity without
    /// unit never get a prefix; outside [1e-3, 1e6) they are written in exponent form ("1.23e+06").
    /// \a maxIntegerDigits: unprefixed numbers with more integer digits use exponent form;
    /// \a maxFractionDigits caps the decimals (65536 for both: unlimited).
    /// \a prefixText is written before the number, \a unitSeparator between number and unit.
    ValueFormatter(FormatterOptions options, const QLocale &locale,
                   const variables::Quantity &quantity, int significantDigits, int exponentStep,
                   int maxIntegerDigits, int maxFractionDigits, const QString &prefixText,
                   const QString &unitSeparator);
    virtual ~ValueFormatter();

    /// A double, an int or a Timespan (time quantity) as text; anything else gives "N/A".
    virtual QString format(const QVariant &value) const;
    QString formatDouble(double value) const;

    void setQuantity(const variables::Quantity &quantity);
    variables::Quantity quantity() const { return m_quantity; }

    FormatterOptions options() const { return m_options; }
    QLocale locale() const { return m_locale; }

private:
    void updateQuantityFlags();
    QString formatSi(double value, const QString &unit) const;
    QString formatPlain(double value, const QString &unit) const;
    QString formatScaled(double value, const QString &unit) const;
    QString formatInfinite(double value, const QString &unit) const;
    QString formatHumanTime(double seconds) const;
    QString formatDuration(double seconds) const;
    void appendFixed(QString &out, double value, int decimals) const;
    void appendScientific(QString &out, double value) const;
    void appendUnit(QString &out, QChar prefix, const QString &unit) const;
    int decimalsFor(int decimalExponent) const;

    FormatterOptions m_options;
    QLocale m_locale;
    variables::Quantity m_quantity;
    int m_significantDigits;
    int m_exponentStep;
    int m_maxIntegerDigits;
    int m_maxFractionDigits;
    QString m_prefixText;
    QString m_unitSeparator;
    QChar m_decimalPoint;
    bool m_humanReadableTime = false;
};

} // namespace korvane::utilities

Q_DECLARE_OPERATORS_FOR_FLAGS(korvane::utilities::FormatterOptions)
