// The QML face of the core library's translation manager.
#pragma once

#include <QObject>
#include <QStringList>

class QmlTranslationManager : public QObject
{
    Q_OBJECT
    /// The user-interface language as a two-letter name ("en", "de", ...).
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QStringList availableLocales READ availableLocales CONSTANT)
    /// Always empty; translated bindings append it so they are evaluated again whenever the
    /// catalogues are reloaded (each language change reloads them).
    Q_PROPERTY(
        QString enableRetranslation READ enableRetranslation NOTIFY enableRetranslationChanged)

public:
    explicit QmlTranslationManager(QObject *parent = nullptr);

    QString locale() const;
    QStringList availableLocales() const;
    QString enableRetranslation() const { return QString(); }

    Q_INVOKABLE void setLocale(const QString &locale);
    /// Registers the catalogues ":/Translations/<baseName>_<lang>.qm" of a QML application; they
    /// take effect with the next language change or reload.
    Q_INVOKABLE void addCatalogue(const QString &baseName);
    Q_INVOKABLE void reloadTranslations();
    /// The language's own name ("Deutsch", "日本語"), capitalised, for language pickers.
    Q_INVOKABLE QString nativeLanguageName(const QString &locale) const;

signals:
    void localeChanged(const QString &locale);
    void translationsReloaded();
    void enableRetranslationChanged();
};
