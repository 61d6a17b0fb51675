// Tests of the translation manager: language names, signals, stored choice and catalogues.
#include "applicationinfo.h"
#include "translationmanager.h"
#include "warningguard.h"

#include <QtTest>

#include <QCoreApplication>
#include <QSettings>
#include <QThread>

using korvane::utilities::ApplicationInfo;
using korvane::utilities::TranslationManager;

namespace {

// The tests drive the one shared TranslationManager, so its language and catalogue list carry over
// from one test slot to the next. Qt Test runs the slots in declaration order: initTestCase
// prepares the environment before the manager is first used, and the next slot checks what the
// manager made of it. Later slots set the language they start from. Results are observed through
// the manager's getters and signals, through the settings file and through greeting(), which shows
// whether a German translator is active.
TranslationManager &manager()
{
    return TranslationManager::instance();
}

// Asked for after test mode is switched on, so removal and reading act on the test copy;
// storesChosenLanguage confirms this by looking for ".qttest" in the path.
QString localeSettingsFile()
{
    return ApplicationInfo::instance().getSettingsPath() + QStringLiteral("/locale.ini");
}

// translate() hands back the source text when no installed translator knows it. "Hello" therefore
// means that no translation was found, and "Hallo" proves that the German catalogue is in use.
QString greeting()
{
    return QCoreApplication::translate("CorelibTest", "Hello");
}

} // namespace

class TestTranslationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithLanguageFromEnvironment();
    void normalizesLocaleNames_data();
    void normalizesLocaleNames();
    void emitsOnlyOnChange_data();
    void emitsOnlyOnChange();
    void storesChosenLanguage();
    void installsCatalogueOfLanguage();
    void reloadReplacesTranslators();
    void readsLocaleFromOtherThread();
    void offersRetranslationProperty();
};

void TestTranslationManager::initTestCase()
{
    WarningGuard::install();
    // Keeps the user's own settings out of reach; the manager is created after this.
    QStandardPaths::setTestModeEnabled(true);
    // A language stored by an earlier run would otherwise still be there when the manager starts
    // and could compete with the environment variable. A missing file is fine, so the result is
    // not checked.
    QFile::remove(localeSettingsFile());
    // Has to be set before the first call of manager(). The value carries a country and an
    // encoding, so the expected "pl" also covers the shortening of the name.
    qputenv("QUILLMERE_LOCALE", "pl_PL.UTF-8");
}

void TestTranslationManager::startsWithLanguageFromEnvironment()
{
    QCOMPARE(manager().locale(), QStringLiteral("pl"));
    // The start language has been checked by now, so the variable is dropped and cannot influence
    // the tests that follow.
    qunsetenv("QUILLMERE_LOCALE");
    QCOMPARE(&manager(), &TranslationManager::instance());
    // No test has added a catalogue at this point, so this name must be registered by the manager
    // itself.
    QVERIFY(manager().catalogues().contains(QStringLiteral("ReportViewerPlugin")));
    // The comparison covers order as well as content: a new language has to be entered here at its
    // alphabetical place.
    QCOMPARE(manager().availableLocales(),
             (QStringList {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                           QStringLiteral("fr"), QStringLiteral("ja"), QStringLiteral("pl"),
                           QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("tr"),
                           QStringLiteral("zh")}));
}

void TestTranslationManager::normalizesLocaleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("language and country") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("dash form") << QStringLiteral("de-AT") << QStringLiteral("de");
    QTest::newRow("upper case") << QStringLiteral("FR") << QStringLiteral("fr");
    QTest::newRow("with encoding") << QStringLiteral("zh_CN.UTF-8") << QStringLiteral("zh");
    QTest::newRow("with modifier") << QStringLiteral("es@euro") << QStringLiteral("es");
    QTest::newRow("surrounding space") << QStringLiteral(" ja ") << QStringLiteral("ja");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("pt");
    QTest::newRow("plain English") << QStringLiteral("en") << QStringLiteral("en");
    QTest::newRow("language without catalogue") << QStringLiteral("nl_NL") << QStringLiteral("en");
    QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("en");
    QTest::newRow("empty") << QString() << QStringLiteral("en");
    // The whole language part has to match. Comparing only the first two letters would turn
    // "deutsch" into "de" instead of the English fallback.
    QTest::newRow("longer word starting like a language")
        << QStringLiteral("deutsch") << QStringLiteral("en");
}

void TestTranslationManager::normalizesLocaleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QCOMPARE(TranslationManager::normalizedLocaleName(name), expected);
    // The raw name goes to the setter too, which must reach the same result as the static
    // function: "de-AT" has to read back as "de".
    manager().setLocale(name);
    QCOMPARE(manager().locale(), expected);
}

void TestTranslationManager::emitsOnlyOnChange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("switch to German")
        << QStringLiteral("en") << QStringLiteral("de_DE") << QStringLiteral("de") << 1;
    // "de-AT" shortens to "de", which is already active, so the comparison has to use the
    // shortened name for the signals to stay silent.
    QTest::newRow("same language in another form")
        << QStringLiteral("de") << QStringLiteral("de-AT") << QStringLiteral("de") << 0;
    QTest::newRow("unknown language falls back to English")
        << QStringLiteral("fr") << QStringLiteral("xx") << QStringLiteral("en") << 1;
    QTest::newRow("unknown language while English")
        << QStringLiteral("en") << QStringLiteral("xx") << QStringLiteral("en") << 0;
}

void TestTranslationManager::emitsOnlyOnChange()
{
    QFETCH(QString, start);
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    // The start language is set before the spies exist, so signals from this preparatory switch
    // are not counted.
    manager().setLocale(start);
    QSignalSpy localeSpy(&manager(), &TranslationManager::localeChanged);
    QSignalSpy reloadSpy(&manager(), &TranslationManager::translationsReloaded);
    manager().setLocale(requested);

    QCOMPARE(manager().locale(), expected);
    QCOMPARE(localeSpy.count(), changes);
    QCOMPARE(reloadSpy.count(), changes);
    // With no change expected the spy is empty and first() must not be called. The signal carries
    // the shortened name: a request for "de_DE" reports "de".
    if (changes > 0)
        QCOMPARE(localeSpy.first().first().toString(), expected);
}

void TestTranslationManager::storesChosenLanguage()
{
    manager().setLocale(QStringLiteral("es_ES"));
    QCOMPARE(QSettings(localeSettingsFile(), QSettings::IniFormat)
                 .value(QStringLiteral("locale"))
                 .toString(),
             QStringLiteral("es"));
    QVERIFY(localeSettingsFile().contains(QStringLiteral(".qttest")));
}

void TestTranslationManager::installsCatalogueOfLanguage()
{
    manager().setLocale(QStringLiteral("en"));
    manager().addCatalogue(QStringLiteral("CorelibTest"));
    // The repeated call is deliberate: adding a known catalogue must leave one entry, not two.
    manager().addCatalogue(QStringLiteral("CorelibTest"));
    QCOMPARE(manager().catalogues().count(QStringLiteral("CorelibTest")), 1);
    QCOMPARE(greeting(), QStringLiteral("Hello"));

    manager().setLocale(QStringLiteral("de"));
    QCOMPARE(greeting(), QStringLiteral("Hallo"));
    // French yields the source text here, so the German translator must be gone after the switch.
    // Returning to German afterwards shows that it can be installed again.
    manager().setLocale(QStringLiteral("fr"));
    QCOMPARE(greeting(), QStringLiteral("Hello"));
    manager().setLocale(QStringLiteral("de"));
    QCOMPARE(greeting(), QStringLiteral("Hallo"));
    manager().setLocale(QStringLiteral("en"));
    QCOMPARE(greeting(), QStringLiteral("Hello"));
}

/// Guards against translators piling up (or vanishing) when the catalogues are reloaded.
void TestTranslationManager::reloadReplacesTranslators()
{
    // Adds nothing when the previous test has already run, but lets this test also run by itself.
    manager().addCatalogue(QStringLiteral("CorelibTest"));
    manager().setLocale(QStringLiteral("de"));

    int languageChanges = 0;
    // Qt sends the application a LanguageChange event when a translator is installed and when one
    // is removed. Filtering the application's events thus counts both operations without access to
    // the manager's internals.
    struct Counter : QObject
    {
        int *count;
        explicit Counter(int *target) : count(target) { }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::LanguageChange)
                ++*count;
            // Returning false lets the event continue to the application, so counting does not
            // alter its handling.
            return false;
        }
    } counter(&languageChanges);
    // Installed after the switch to German, so only the two reloads are counted.
    QCoreApplication::instance()->installEventFilter(&counter);

    QSignalSpy reloadSpy(&manager(), &TranslationManager::translationsReloaded);
    manager().reloadTranslations();
    manager().reloadTranslations();
    QCoreApplication::instance()->removeEventFilter(&counter);

    // A reload reports itself even though the language stays the same, unlike setLocale() with the
    // active language.
    QCOMPARE(reloadSpy.count(), 2);
    QCOMPARE(greeting(), QStringLiteral("Hallo"));
    // Each reload removes the one installed translator and installs one again.
    QCOMPARE(languageChanges, 4);
    manager().setLocale(QStringLiteral("en"));
    QCOMPARE(greeting(), QStringLiteral("Hello"));
}

void TestTranslationManager::readsLocaleFromOtherThread()
{
    manager().setLocale(QStringLiteral("ru"));
    QString seen;
    // The lambda writes to a local variable by reference, so the variable must outlive the thread
    // and may be read only once wait() has reported its end.
    QScopedPointer<QThread> thread(QThread::create([&seen] { seen = manager().locale(); }));
    thread->start();
    QVERIFY(thread->wait(5000));
    QCOMPARE(seen, QStringLiteral("ru"));
}

void TestTranslationManager::offersRetranslationProperty()
{
    const QMetaObject *metaObject = manager().metaObject();
    // Looked up by name at run time: an unknown name gives index -1 and an invalid property, which
    // the next check catches.
    const QMetaProperty property
        = metaObject->property(metaObject->indexOfProperty("enableRetranslation"));
    QVERIFY(property.isValid());
    // Code bound to the property learns of new translations through this notify signal, so the
    // link between the two is part of the contract.
    QCOMPARE(QByteArray(property.notifySignal().name()), QByteArray("translationsReloaded"));
    QCOMPARE(manager().property("enableRetranslation").toString(), QString());
    QCOMPARE(manager().property("locale").toString(), manager().locale());
}

// Provides a QCoreApplication without a GUI; translators and the event filter need that object.
QTEST_GUILESS_MAIN(TestTranslationManager)
#include "tst_translationmanager.moc"
