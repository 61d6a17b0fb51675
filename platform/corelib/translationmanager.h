// The user-interface language and the translation catalogues installed for it.
#pragma once

#include "corelib_export.h"
#include "singleton.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

namespace korvane::utilities {

class KORVANE_CORELIB_EXPORT TranslationManager : public QObject,
                                                  public Singleton<TranslationManager>
{
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QStringList availableLocales READ availableLocales CONSTANT)

public:
    /// The languages the catalogues exist for, as two-letter names.
    QStringList availableLocales() const;

    /// The user-interface locale name ("en", "de", ...); safe to call from any thread.
    QString locale() const;
    /// Switches the language, installs its catalogues and emits localeChanged.
    Q_INVOKABLE void setLocale(const QString &name);

    /// Catalogue base names looked up as ":/Translations/<base>_<lang>.qm".
    void addCatalogue(const QString &baseName);

public slots:
    /// Loads and installs the catalogues of the current language again.
    void reloadTranslations();

signals:
    void localeChanged(const QString &locale);
    void translationsReloaded();

private:
    friend class Singleton<TranslationManager>;
    TranslationManager();
    ~TranslationManager() override;

    void removeInstalledTranslators();
    static QString normalizedLocaleName(const QString &name);

    mutable QMutex m_mutex;
    QString m_locale;
    QStringList m_catalogues;
    QList<QTranslator *> m_translators;
};

} // namespace korvane::utilities
