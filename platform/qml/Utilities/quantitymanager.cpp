// The quantities QML value editors work with, looked up by name.
#include "quantitymanager.h"
#include "qmllogging.h"

#include "quantity.h"

namespace {

// Answers name lookups from a fixed table plus one percentage entry handled apart from it. The
// list of names and the lookup walk the same table, so a row added there shows up in both. The
// result joins the row's prefix flag with the unit and validity that the core library reports, as
// a map QML reads like an object.
struct QuantityRow
{
    const char *name;
    bool siPrefixes;
};

// The core library's quantities plus those only the user interface needs (with their units).
const QuantityRow CoreQuantities[] = {
    {"Voltage", true}, {"Charge", true}, {"Frequency", true}, {"Time", true}, {"Points", false},
};

QVariantMap quantityObject(const QString &name, const QString &unit, bool siPrefixes, bool valid)
{
    return {
        {QStringLiteral("name"), name},
        {QStringLiteral("unit"), unit},
        {QStringLiteral("siPrefixes"), siPrefixes},
        {QStringLiteral("valid"), valid},
    };
}

QString percentageName()
{
    return QStringLiteral("Percentage");
}

} // namespace

QuantityManager::QuantityManager(QObject *parent) : QObject(parent) { }

QStringList QuantityManager::names() const
{
    QStringList all;
    for (const QuantityRow &row : CoreQuantities)
        all.append(QLatin1String(row.name));
    all.append(percentageName());
    return all;
}

QVariantMap QuantityManager::quantity(const QString &name) const
{
    // Answered before the table is searched, so the "%" unit needs no library lookup.
    if (name == percentageName())
        return quantityObject(name, QStringLiteral("%"), false, true);
    for (const QuantityRow &row : CoreQuantities) {
        if (name == QLatin1String(row.name)) {
            // The unit and the valid flag come from the library, so a table row alone does not
            // make a name valid.
            const korvane::variables::Quantity known = korvane::variables::quantities::byName(name);
            return quantityObject(name, known.unit(), row.siPrefixes, known.isValid());
        }
    }
    // Names are compared case-sensitively, so "voltage" ends up here too.
    qCWarning(lcUi) << "unknown quantity" << name;
    return quantityObject(name, QString(), false, false);
}
