// Objects that save their state into a QVariantMap and restore it from one.
#include "persistable.h"

#include "coreliblogging.h"

#include <QMetaEnum>
#include <QMetaProperty>

namespace korvane::utilities {

namespace {

/// An enumeration property accepts its key names (as stored by a JSON file) and numbers.
bool toEnumValue(const QMetaProperty &property, const QVariant &value, QVariant &result)
{
    // A text must name known keys, and for a flag type several may be joined with "|". A failed
    // lookup leaves the result untouched.
    const QMetaEnum enumerator = property.enumerator();
    if (value.userType() == QMetaType::QString) {
        const QByteArray keys = value.toString().toLatin1();
        bool ok = false;
        const int number = enumerator.isFlag() ? enumerator.keysToValue(keys.constData(), &ok)
                                               : enumerator.keyToValue(keys.constData(), &ok);
        if (!ok)
            return false;
        result = number;
        return true;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    // A plain enumeration accepts only numbers that have a key. Flags skip this test because a
    // combination such as 1|2 = 3 need not have a key of its own.
    if (!ok || (!enumerator.isFlag() && !enumerator.valueToKey(number)))
        return false;
    result = number;
    return true;
}

/// \a value made the type of \a property; false when it cannot be, so the property keeps its value.
bool toPropertyType(const QMetaProperty &property, const QVariant &value, QVariant &result)
{
    // Enumerations are handled before the general conversion, so that key names and unknown
    // numbers get checked.
    if (property.isEnumType())
        return toEnumValue(property, value, result);
    const int type = property.userType();
    if (type == QMetaType::QVariant || value.userType() == type) {
        result = value;
        return true;
    }
    // canConvert judges the types only. A text "abc" for an int property passes here and fails in
    // convert below, so the caller must use the result only when true is returned.
    if (!value.isValid() || !value.canConvert(type))
        return false;
    result = value;
    return result.convert(type);
}

} // namespace

// The object is not owned. The guarded pointer turns null when the object is destroyed, and
// apply() and store() of the property-based class then do nothing.
QObjectBasedPersistable::QObjectBasedPersistable(QObject *object) : m_object(object) { }

QObjectBasedPersistable::~QObjectBasedPersistable() = default;

void QObjectBasedPersistable::applyExtra(QVariantMap map)
{
    Q_UNUSED(map)
}

QVariantMap QObjectBasedPersistable::storeExtra() const
{
    return {};
}

void QObjectBasedPersistable::resetState() { }

void QObjectBasedPersistable::applyFrom(const QVariantMap &map)
{
    apply(map);
}

// Entries of the map under other keys survive; one with the same key is overwritten.
void QObjectBasedPersistable::storeTo(QVariantMap &map) const
{
    const QVariantMap state = store();
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        map.insert(it.key(), it.value());
}

PropertyBasedPersistable::PropertyBasedPersistable(QStringList propertyNames, QObject *object)
    : QObjectBasedPersistable(object), m_propertyNames(std::move(propertyNames))
{ }

PropertyBasedPersistable::~PropertyBasedPersistable() = default;

// Goes by the list of names, not by the map: unlisted map entries are ignored, and a listed name
// missing from the map keeps its current value without a warning. Each property is restored on its
// own, so one bad value does not stop the others.
void PropertyBasedPersistable::apply(QVariantMap map)
{
    QObject *target = object();
    if (!target)
        return;
    const QMetaObject *metaObject = target->metaObject();
    for (const QString &name : qAsConst(m_propertyNames)) {
        const auto entry = map.constFind(name);
        if (entry == map.cend())
            continue;
        const QByteArray propertyName = name.toLatin1();
        // The meta-object knows declared properties only, so those added at run time are looked up
        // separately. They must already exist on the object; restoring does not create them.
        const int index = metaObject->indexOfProperty(propertyName.constData());
        if (index < 0) {
            // A dynamic property takes any value.
            if (target->dynamicPropertyNames().contains(propertyName))
                target->setProperty(propertyName.constData(), entry.value());
            else
                qCWarning(lcCoreLib) << "no property" << name << "to restore";
            continue;
        }
        const QMetaProperty property = metaObject->property(index);
        QVariant value;
        if (!property.isWritable() || !toPropertyType(property, entry.value(), value)) {
            qCWarning(lcCoreLib) << "skipped the stored value of" << name << entry.value();
            continue;
        }
        if (!property.write(target, value))
            qCWarning(lcCoreLib) << "could not restore" << name << "from" << entry.value();
    }
}

// Dynamic properties are read as well as declared ones. Read-only properties are stored too,
// although apply() will skip them with a warning.
QVariantMap PropertyBasedPersistable::store() const
{
    QVariantMap map;
    const QObject *source = object();
    if (!source)
        return map;
    for (const QString &name : qAsConst(m_propertyNames)) {
        const QVariant value = source->property(name.toLatin1().constData());
        // An invalid value is left out, so that a later apply() finds no entry and keeps what the
        // object has.
        if (value.isValid())
            map.insert(name, value);
        else
            qCWarning(lcCoreLib) << "no property" << name << "to store";
    }
    return map;
}

} // namespace korvane::utilities
