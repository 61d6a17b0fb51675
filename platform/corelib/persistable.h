// Objects that save their state into a QVariantMap and restore it from one.
#pragma once

#include "corelib_export.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace korvane::utilities {

class KORVANE_CORELIB_EXPORT QObjectBasedPersistable
{
public:
    explicit QObjectBasedPersistable(QObject *object);
    virtual ~QObjectBasedPersistable();

    /// Restores the state from \a map.
    virtual void apply(QVariantMap map) = 0;
    /// Restores state kept beside the main state; does nothing by default.
    virtual void applyExtra(QVariantMap map);
    /// The state to persist.
    virtual QVariantMap store() const = 0;
    /// State kept beside the main state; empty by default.
    virtual QVariantMap storeExtra() const;
    /// Returns to the default state.
    virtual void resetState();
    /// Hands \a map to apply().
    virtual void applyFrom(const QVariantMap &map);
    /// Adds store()'s entries to \a map.
    virtual void storeTo(QVariantMap &map) const;

protected:
    QObject *object() const { return m_object; }

private:
    QPointer<QObject> m_object;
};

class KORVANE_CORELIB_EXPORT PropertyBasedPersistable : public QObjectBasedPersistable
{
public:
    PropertyBasedPersistable(QStringList propertyNames, QObject *object);
    ~PropertyBasedPersistable() override;

    /// Sets every named property present in \a map.
    void apply(QVariantMap map) override;
    /// The named properties' values keyed by name.
    QVariantMap store() const override;

    QStringList propertyNames() const { return m_propertyNames; }

private:
    QStringList m_propertyNames;
};

} // namespace korvane::utilities
