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
    /// Always empty; QML appends it to translated texts so they are evaluated again whenever the
    /// catalogues change.
    Q_PROPERTY(QString enableRetranslation READ enableRetranslation NOTIFY translationsReloaded)

public:
    /// The languages the catalogues exist for, as two-letter names.
    QStringList availableLocales() const;

    /// The user-interface locale name ("en", "de", ...); safe to call from any thread.
    QString locale() const;
    /// Switches the language, installs its catalogues and emits localeChanged.
    Q_INVOKABLE void setLocale(const QString &name);

    /// Catalogue base names looked up as ":/Translations/<base>_<lang>.qm"; "ReportViewerPlugin"
    /// from the start. A catalogue added later takes effect with the next reloadTranslations().
    void addCatalogue(const QString &baseName);
    QStringList catalogues() const;

    QString enableRetranslation() const { return QString(); }

    /// The two-letter language of \a name ("de_DE" and "de-AT" give "de"); "en" for languages
    /// without catalogues.
    static QString normalizedLocaleName(const QString &name);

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

    static QString initialLocaleName();
    static QString settingsFilePath();
    void removeInstalledTranslators();

    mutable QMutex m_mutex;
    QString m_locale;
    QStringList m_catalogues;
    QList<QTranslator *> m_translators;
    bool m_translationsLoaded = false;
};

// One instance for the whole process: defined inside the core library, so executables and
// plug-ins that each instantiate the template still share it.
template<> KORVANE_CORELIB_EXPORT TranslationManager &Singleton<TranslationManager>::instance();

} // namespace korvane::utilities
