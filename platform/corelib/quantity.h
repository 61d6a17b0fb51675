// Physical quantities as used for formatting values with units.
#pragma once

#include "corelib_export.h"

#include <QString>

namespace korvane::variables {

class KORVANE_CORELIB_EXPORT Quantity
{
public:
    /// A quantity without name and unit: values are written as plain numbers.
    Quantity();
    Quantity(const QString &name, const QString &unit);
    ~Quantity();

    QString name() const { return m_name; }
    QString unit() const { return m_unit; }
    bool isValid() const { return !m_name.isEmpty(); }

    bool operator==(const Quantity &other) const
    {
        return m_name == other.m_name && m_unit == other.m_unit;
    }
    bool operator!=(const Quantity &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_unit;
};

namespace quantities {
KORVANE_CORELIB_EXPORT extern const Quantity Voltage;
KORVANE_CORELIB_EXPORT extern const Quantity Charge;
KORVANE_CORELIB_EXPORT extern const Quantity Frequency;
KORVANE_CORELIB_EXPORT extern const Quantity Time;
/// Typographic points ("pt"), for sizes chosen in the user interface.
KORVANE_CORELIB_EXPORT extern const Quantity Points;

/// The predefined quantity of that name ("Voltage", "Charge", ..., "Points"), or an invalid one.
KORVANE_CORELIB_EXPORT Quantity byName(const QString &name);
} // namespace quantities

} // namespace korvane::variables
