// The user-interface language and the translation catalogues installed for it.
#include "translationmanager.h"

#include "applicationinfo.h"
#include "coreliblogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>
#include <QTranslator>

namespace korvane::utilities {

namespace {

const QStringList &knownLanguages()
{
    static const QStringList languages = {
        QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("ja"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"),
        QStringLiteral("tr"), QStringLiteral("zh"),
    };
    return languages;
}

QString defaultLanguage()
{
    return QStringLiteral("en");
}

QString localeKey()
{
    return QStringLiteral("locale");
}

} // namespace

TranslationManager::TranslationManager()
    : m_locale(initialLocaleName()), m_catalogues({QStringLiteral("ReportViewerPlugin")})
{
    // The first caller may be a worker thread (a conversion asking for the locale); signals and
    // slots of the manager belong to the application's thread.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && application->thread() != QThread::currentThread())
        moveToThread(application->thread());
}

TranslationManager::~TranslationManager()
{
    removeInstalledTranslators();
}

QStringList TranslationManager::availableLocales() const
{
    return knownLanguages();
}

QString TranslationManager::locale() const
{
    const QMutexLocker locker(&m_mutex);
    return m_locale;
}

void TranslationManager::setLocale(const QString &name)
{
    const QString language = normalizedLocaleName(name);
    bool changed = false;
    {
        const QMutexLocker locker(&m_mutex);
        // The stored locale is the starting one; its catalogues are installed only by the first
        // reload, which a request for that same locale must not skip.
        if (language == m_locale && m_translationsLoaded)
            return;
        changed = language != m_locale;
        m_locale = language;
    }
    const QString path = settingsFilePath();
    if (changed && !path.isEmpty()) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(localeKey(), language);
    }
    reloadTranslations();
    if (changed)
        emit localeChanged(language);
}

void TranslationManager::addCatalogue(const QString &baseName)
{
    const QMutexLocker locker(&m_mutex);
    if (!baseName.isEmpty() && !m_catalogues.contains(baseName))
        m_catalogues.append(baseName);
}

QStringList TranslationManager::catalogues() const
{
    const QMutexLocker locker(&m_mutex);
    return m_catalogues;
}

// Installing a translator sends LanguageChange events whose handlers may ask for locale(), so
// the mutex is not held while the catalogues are installed.
void TranslationManager::reloadTranslations()
{
    removeInstalledTranslators();
    QString language;
    QStringList catalogueNames;
    {
        const QMutexLocker locker(&m_mutex);
        language = m_locale;
        catalogueNames = m_catalogues;
    }
    if (!QCoreApplication::instance()) {
        qCWarning(lcCoreLib) << "no application object: translations are not installed";
    } else {
        {
            const QMutexLocker locker(&m_mutex);
            m_translationsLoaded = true;
        }
        for (const QString &baseName : qAsConst(catalogueNames)) {
            const QString path = QStringLiteral(":/Translations/%1_%2.qm").arg(baseName, language);
            if (!QFile::exists(path)) {
                qCDebug(lcCoreLib) << "no catalogue" << path;
                continue;
            }
            auto *translator = new QTranslator;
            if (!translator->load(path)) {
                qCWarning(lcCoreLib) << "could not load the catalogue" << path;
                delete translator;
                continue;
            }
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
        }
    }
    emit translationsReloaded();
}

QString TranslationManager::normalizedLocaleName(const QString &name)
{
    const QString trimmed = name.trimmed();
    int end = 0;
    while (end < trimmed.size() && trimmed.at(end).isLetter())
        ++end;
    const QString language = trimmed.left(end).toLower();
    return knownLanguages().contains(language) ? language : defaultLanguage();
}

// The environment variable overrides the stored choice, e.g. for one run of the command-line tool.
QString TranslationManager::initialLocaleName()
{
    const QString fromEnvironment = qEnvironmentVariable("QUILLMERE_LOCALE");
    if (!fromEnvironment.trimmed().isEmpty())
        return normalizedLocaleName(fromEnvironment);
    const QString path = settingsFilePath();
    if (!path.isEmpty()) {
        const QSettings settings(path, QSettings::IniFormat);
        const QString stored = settings.value(localeKey()).toString();
        if (!stored.isEmpty())
            return normalizedLocaleName(stored);
    }
    return defaultLanguage();
}

// Without an application name the configuration folder would be the user's shared one.
QString TranslationManager::settingsFilePath()
{
    if (QCoreApplication::applicationName().isEmpty())
        return QString();
    const QString folder = ApplicationInfo::instance().getSettingsPath();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/locale.ini");
}

void TranslationManager::removeInstalledTranslators()
{
    // A translator removes itself from the application when it is deleted.
    qDeleteAll(m_translators);
    m_translators.clear();
}

template<> TranslationManager &Singleton<TranslationManager>::instance()
{
    static TranslationManager object;
    return object;
}

} // namespace korvane::utilities
