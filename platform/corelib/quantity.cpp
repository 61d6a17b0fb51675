// Placeholder until the real implementation lands.
#include "quantity.h"
namespace korvane::variables {
Quantity::Quantity() = default;
Quantity::Quantity(const QString &name, const QString &unit) : m_name(name), m_unit(unit) {}
Quantity::~Quantity() = default;
}
