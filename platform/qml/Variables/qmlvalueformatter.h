// Writes values of a quantity as text with its unit and reads such texts back, for QML editors.
#pragma once

#include <QLocale>
#include <QObject>
#include <QVariantMap>

class QmlValueFormatter : public QObject
{
    Q_OBJECT
    /// A quantity as QuantityManager.quantity() gives it ("name", "unit", "siPrefixes").
    Q_PROPERTY(QVariantMap quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY
                   significantDigitsChanged)
    /// The user-interface language's name; numbers use its decimal point.
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)

public:
    explicit QmlValueFormatter(QObject *parent = nullptr);

    QVariantMap quantity() const { return m_quantity; }
    void setQuantity(const QVariantMap &quantity);
    int significantDigits() const { return m_significantDigits; }
    void setSignificantDigits(int digits);
    QString locale() const { return m_locale.name(); }

    /// The value with unit ("12.5 pt"); the empty text for a value that is not a number.
    Q_INVOKABLE QString format(double value) const;
    /// The number a user typed, with or without the unit (and SI prefix where the quantity uses
    /// them), with the locale's or a plain decimal point; not a number when the text is none.
    Q_INVOKABLE double parse(const QString &text) const;
    /// The value rounded to the significant digits.
    Q_INVOKABLE double round(double value) const;

signals:
    void quantityChanged();
    void significantDigitsChanged();
    void localeChanged();

private:
    QString unit() const;
    bool usesSiPrefixes() const;
    void updateLocale();

    QVariantMap m_quantity;
    int m_significantDigits = 3;
    QLocale m_locale;
};
