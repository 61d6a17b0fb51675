// A translated report in the real web engine: the page converted under a language, and the pager
// built by the page script from the options document of the options view model.
#include "reportoptionsviewmodel.h"
#include "reportviewmodel.h"
#include "testutils.h"
#include "translationmanager.h"
#include "warningguard.h"

#include <QStandardPaths>

using korvane::utilities::TranslationManager;
using TestUtils::loadSync;
using TestUtils::runJavaScriptSync;
using TestUtils::waitForJavaScript;

// Checks that the heading and the pager of a report page follow the chosen language inside a live
// web view. Each row switches the shared TranslationManager first, because both the conversion and
// the options text are produced under the current language. The view model then supplies the page
// address and the options, and the test passes the options to the page script and reads the
// resulting texts back from the DOM.
class TestTranslatedPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pagerFollowsLanguage_data();
    void pagerFollowsLanguage();
};

void TestTranslatedPage::initTestCase()
{
    WarningGuard::installForWebEngine();
    QStandardPaths::setTestModeEnabled(true);
    // Has to happen here, before the first row creates a fixture and with it a web-engine profile.
    TestUtils::registerReportScheme();
}

void TestTranslatedPage::cleanupTestCase()
{
    // The language belongs to the whole process. Each row sets its own, so restoring it once at
    // the end is enough.
    TranslationManager::instance().setLocale(QStringLiteral("en"));
}

void TestTranslatedPage::pagerFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("showing");

    // The counts come from the report used below: 150 entries, of which the first page shows 100.
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("PD Measurement Report")
                             << QStringLiteral("Previous") << QStringLiteral("Next")
                             << QStringLiteral("Showing 1 to 100 of 150 entries.");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("TE-Messbericht")
                            << QStringLiteral("Zurück") << QStringLiteral("Weiter")
                            << QStringLiteral("Einträge 1 bis 100 von 150.");
    // The Japanese text names the total first: the markers are replaced by number.
    QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("部分放電測定レポート")
                              << QStringLiteral("前へ") << QStringLiteral("次へ")
                              << QStringLiteral("150 件中 1 ～ 100 件を表示しています。");
}

void TestTranslatedPage::pagerFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(QString, showing);

    TranslationManager::instance().setLocale(language);
    // A language that cannot be loaded would leave another locale active; stopping here makes that
    // clearer than a wrong title later.
    QCOMPARE(TranslationManager::instance().locale(), language);

    // Declared before the view model, so that the profile handed to the model outlives it.
    TestUtils::WebEngineFixture fixture;
    ReportViewModel vm;
    vm.setWebViewProfile(fixture.profile());
    vm.setReportFile(
        QUrl::fromLocalFile(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/translations/paged.kvxml")));
    QVERIFY(vm.loadReportFile());
    QQuickItem *view = fixture.view();
    QVERIFY(loadSync(view, vm.webViewUrl(), 120000));
    // A finished page load does not by itself mean that the report is complete, so the model's own
    // flag is awaited as well.
    QVERIFY(QTest::qWaitFor([&vm] { return vm.reportGenerated(); }, 60000));
    QCOMPARE(runJavaScriptSync(view, "document.querySelector('h1').textContent.trim()").toString(),
             title);

    // This is JSON text, pasted unquoted into the script below, where it reads as an object
    // literal.
    const QString options = vm.optionsVM()->options();
    // Checks the translation before the page is involved, so a failure here points to the view
    // model and not to the page script. The match expects no space after the colon.
    QVERIFY(options.contains(QStringLiteral("\"previousString\":\"%1\"").arg(previous)));
    // applyOptions() keeps the table page on screen, and the first page may have been built
    // before the options arrived; the page is requested again as the pager's controls do.
    runJavaScriptSync(view,
                      QStringLiteral("applyOptions(%1); updateDataTable(0); true").arg(options));
    // Yields false while the pager has no such element yet, so polling goes on without a script
    // error. The text is placed between double quotes unescaped and must therefore contain neither
    // quotes nor backslashes.
    const QString pagerTranslated
        = QStringLiteral(
              "(function () { const showing = document.querySelector('#nav .showingEntries');"
              " return !!showing && showing.textContent === \"%1\"; })()")
              .arg(showing);
    QVERIFY2(waitForJavaScript(view, pagerTranslated, 60000),
             qPrintable(
                 runJavaScriptSync(view, "document.getElementById('nav').textContent").toString()));

    // Collected in document order: the control for the previous page comes first and the one for
    // the next page last, whatever lies between them.
    const QStringList controls
        = runJavaScriptSync(view,
                            "Array.from(document.querySelectorAll('#nav .clickable_text'))"
                            ".map(e => e.textContent)")
              .toStringList();
    // Guards first() and last() against an empty list and makes sure they are two different
    // controls.
    QVERIFY2(controls.size() >= 2, qPrintable(controls.join(QLatin1Char('|'))));
    QCOMPARE(controls.first(), previous);
    QCOMPARE(controls.last(), next);
    QCOMPARE(runJavaScriptSync(view, "document.querySelector('#nav .showingEntries').textContent")
                 .toString(),
             showing);
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestTranslatedPage)
#include "tst_translatedpage.moc"
