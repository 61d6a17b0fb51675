// The QML face of the core library's translation manager.
#include "qmltranslationmanager.h"

#include "translationmanager.h"

#include <QHash>
#include <QLocale>

using korvane::utilities::TranslationManager;

QmlTranslationManager::QmlTranslationManager(QObject *parent) : QObject(parent)
{
    TranslationManager &manager = TranslationManager::instance();
    // The catalogues are installed before localeChanged is emitted, so the retranslation signal
    // reaches the bindings first and the localeChanged handlers already see translated texts.
    connect(&manager, &TranslationManager::translationsReloaded, this, [this] {
        emit translationsReloaded();
        emit enableRetranslationChanged();
    });
    connect(&manager, &TranslationManager::localeChanged, this,
            &QmlTranslationManager::localeChanged);
}

QString QmlTranslationManager::locale() const
{
    return TranslationManager::instance().locale();
}

QStringList QmlTranslationManager::availableLocales() const
{
    return TranslationManager::instance().availableLocales();
}

void QmlTranslationManager::setLocale(const QString &locale)
{
    TranslationManager::instance().setLocale(locale);
}

void QmlTranslationManager::addCatalogue(const QString &baseName)
{
    TranslationManager::instance().addCatalogue(baseName);
}

void QmlTranslationManager::reloadTranslations()
{
    TranslationManager::instance().reloadTranslations();
}

QString QmlTranslationManager::nativeLanguageName(const QString &locale) const
{
    // Qt's names carry regional qualifiers ("American English", "Español de España") that a
    // language picker does not want.
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00F1ol")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00E7ais")},
        {QStringLiteral("ja"), QStringLiteral("\u65E5\u672C\u8A9E")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt"), QStringLiteral("Portugu\u00EAs")},
        {QStringLiteral("ru"), QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")},
        {QStringLiteral("tr"), QStringLiteral("T\u00FCrk\u00E7e")},
        {QStringLiteral("zh"), QStringLiteral("\u4E2D\u6587")},
    };
    const QString language = TranslationManager::normalizedLocaleName(locale);
    const auto known = names.constFind(language);
    if (known != names.constEnd())
        return known.value();
    QString name = QLocale(language).nativeLanguageName();
    if (name.isEmpty())
        return locale;
    name.replace(0, 1, name.left(1).toUpper());
    return name;
}
