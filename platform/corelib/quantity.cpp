// Physical quantities as used for formatting values with units.
#include "quantity.h"

namespace korvane::variables {

Quantity::Quantity() = default;

Quantity::Quantity(const QString &name, const QString &unit) : m_name(name), m_unit(unit) { }

Quantity::~Quantity() = default;

namespace quantities {

// These objects are built during static initialisation, so static initialisers in other source
// files must not rely on them.
const Quantity Voltage(QStringLiteral("Voltage"), QStringLiteral("V"));
const Quantity Charge(QStringLiteral("Charge"), QStringLiteral("C"));
const Quantity Frequency(QStringLiteral("Frequency"), QStringLiteral("Hz"));
const Quantity Time(QStringLiteral("Time"), QStringLiteral("s"));
const Quantity Points(QStringLiteral("Points"), QStringLiteral("pt"));

// Compares the full name with case, not the unit: "Voltage" is found, "V" is not. An unknown name
// gives a default-constructed Quantity, not an error.
Quantity byName(const QString &name)
{
    for (const Quantity *quantity : {&Voltage, &Charge, &Frequency, &Time, &Points}) {
        if (quantity->name() == name)
            return *quantity;
    }
    return Quantity();
}

} // namespace quantities

} // namespace korvane::variables
