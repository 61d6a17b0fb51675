// The quantities QML value editors work with, looked up by name.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QuantityManager : public QObject
{
    Q_OBJECT
    /// Every name quantity() knows.
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    explicit QuantityManager(QObject *parent = nullptr);

    QStringList names() const;

    /// The quantity of that name as an object with "name", "unit", "siPrefixes" (whether values
    /// are written with SI prefixes) and "valid"; an unknown name gives a unitless, invalid one.
    Q_INVOKABLE QVariantMap quantity(const QString &name) const;
};
