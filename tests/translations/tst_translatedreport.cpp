// The compiled catalogues at work: a report converted by the real converter after the language
// was switched through the translation manager, and its CSV export.
#include "convertersupport.h"
#include "reportconverterhandler.h"
#include "translationmanager.h"
#include "warningguard.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using korvane::utilities::TranslationManager;

namespace {

// Converts one sample report under different languages and looks for expected texts in the page
// source and in the header row of the CSV export. The language is not passed to the converter: it
// comes from the shared TranslationManager, so setLocale() has to precede each conversion, and
// cleanup() puts English back. The helpers signal failure with an empty string, which the tests
// must tell apart from a page that merely lacks a text.
QString fixture()
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/translations/report.kvxml");
}

/// The page written for the fixture; empty when the conversion did not report success.
QString convertFixture(ReportConverter::Handler &handler)
{
    // Works on the caller's handler, so that the caller can send further requests to it after the
    // conversion.
    const ConverterSupport::Conversion conversion = ConverterSupport::convert(handler, fixture());
    return conversion.succeeded() ? conversion.page : QString();
}

// For tests that need only the page; the handler ends with the call, so no state passes from one
// conversion to the next.
QString convertFixture()
{
    ReportConverter::Handler handler;
    return convertFixture(handler);
}

/// The header row of the CSV export of the fixture.
QString csvHeader(const QString &folder)
{
    // Conversion and export go through the same handler, in this order: the export call names only
    // the target file and the format, not the report.
    ReportConverter::Handler handler;
    if (convertFixture(handler).isEmpty())
        return QString();
    const QString fileName = folder + QStringLiteral("/export.csv");
    // The lambda starts the export while csvExportComplete is being watched, so the signal is not
    // missed even if it comes at once.
    const ConverterSupport::RequestResult exported
        = ConverterSupport::spyRequest(handler, &ReportConverter::Handler::csvExportComplete, [&] {
              handler.onSaveToCsv(fileName, false, QStringLiteral(";"), QStringLiteral(","), false);
          });
    if (!exported.succeeded())
        return QString();
    QFile file(fileName);
    // Text mode turns CR LF line ends into LF; otherwise the last cell of the header could carry a
    // trailing carriage return.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The header is the second line of the file. A file with one line or none gives an empty
    // string, as splitting empty text still yields one element.
    return rows.size() > 1 ? rows.at(1) : QString();
}

} // namespace

class TestTranslatedReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pageTexts_data();
    void pageTexts();
    /// The RIV effective frequency header has no translation and stays English.
    void csvHeaderUnderGerman();
    void unknownLanguageFallsBackToEnglish_data();
    void unknownLanguageFallsBackToEnglish();
    void switchingBackToEnglishRemovesTranslations();

private:
    // Takes the exported CSV file and is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestTranslatedReport::initTestCase()
{
    WarningGuard::install();
    // The manager stores the chosen language in the application's settings folder.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The German catalogue must be built into the resources. Without this check its absence would
    // show only as English text in many later rows.
    QVERIFY(QFile::exists(QStringLiteral(":/Translations/ReportViewerPlugin_de.qm")));
    // Sets a known start, whatever language was active or stored before.
    TranslationManager::instance().setLocale(QStringLiteral("en"));
    QCOMPARE(TranslationManager::instance().locale(), QStringLiteral("en"));
}

void TestTranslatedReport::cleanup()
{
    // Runs after every function and every data row, including failed ones, so no language leaks
    // into the next test.
    TranslationManager::instance().setLocale(QStringLiteral("en"));
}

void TestTranslatedReport::pageTexts_data()
{
    // Fragments are matched against the HTML source, not the displayed text. Markup in a fragment
    // ties the text to its place, such as the heading or a certain table row.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("English title")
        << QStringLiteral("en") << QStringLiteral("<h1>PD Measurement Report</h1>");
    // The no-break space between number and unit appears in the source as a character reference,
    // so the fragment has to spell it the same way.
    QTest::newRow("English test voltage")
        << QStringLiteral("en")
        << QStringLiteral(
               "<tr id=\"head_testvoltage\"><th>Test Voltage</th><td>12.5&#xA0;kV</td></tr>");
    // The same date is expected as 2023-04-05 in English, 05.04.2023 in German and 05/04/2023 in
    // French. Day and month differ, so swapping them would be noticed.
    QTest::newRow("English test date")
        << QStringLiteral("en")
        << QStringLiteral("<tr id=\"head_testdate\"><th>Test Date</th><td>2023-04-05</td></tr>");
    QTest::newRow("German title") << QStringLiteral("de")
                                  << QStringLiteral("<h1>TE-Messbericht</h1>");
    QTest::newRow("German general information caption")
        << QStringLiteral("de") << QStringLiteral("Allgemeine Informationen");
    QTest::newRow("German test voltage with decimal comma")
        << QStringLiteral("de")
        << QStringLiteral(
               "<tr id=\"head_testvoltage\"><th>Prüfspannung</th><td>12,5&#xA0;kV</td></tr>");
    QTest::newRow("German date pattern")
        << QStringLiteral("de")
        << QStringLiteral("<tr id=\"head_testdate\"><th>Prüfdatum</th><td>05.04.2023</td></tr>");
    // The angle brackets require the word to be the whole text of its element, not part of a
    // longer one.
    QTest::newRow("German table of contents")
        << QStringLiteral("de") << QStringLiteral(">Seitenanfang<");
    QTest::newRow("German pass/fail result")
        << QStringLiteral("de")
        << QStringLiteral("<span class=\"passFailTestPass\">BESTANDEN</span>");
    QTest::newRow("German PD threshold label")
        << QStringLiteral("de") << QStringLiteral("TE-Schwelle:");
    // Symbols are translated too, and their markup has to reach the page as tags, not as escaped
    // text.
    QTest::newRow("German voltage symbol in measured values header")
        << QStringLiteral("de") << QStringLiteral("U<sub>RMS</sub>");
    QTest::newRow("French date pattern")
        << QStringLiteral("fr") << QStringLiteral("<td>05/04/2023</td>");
    QTest::newRow("Japanese title")
        << QStringLiteral("ja") << QStringLiteral("<h1>部分放電測定レポート</h1>");
    QTest::newRow("Russian test voltage label")
        << QStringLiteral("ru") << QStringLiteral("<th>Испытательное напряжение</th>");
}

void TestTranslatedReport::pageTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, fragment);

    TranslationManager::instance().setLocale(language);
    QCOMPARE(TranslationManager::instance().locale(), language);
    const QString page = convertFixture();
    // Reports a failed conversion separately, since an empty page would otherwise look like a
    // missing translation.
    QVERIFY2(!page.isEmpty(), "conversion failed");
    QVERIFY2(page.contains(fragment), qPrintable(fragment));
}

void TestTranslatedReport::csvHeaderUnderGerman()
{
    TranslationManager::instance().setLocale(QStringLiteral("de"));
    const QString header = csvHeader(m_dir.path());
    QVERIFY2(!header.isEmpty(), "CSV export failed");
    // Splits at the separator given to the export, so the checks below compare whole cells and not
    // parts of the row.
    const QStringList cells = header.split(QLatin1Char(';'));
    QVERIFY2(cells.contains(QStringLiteral("RIV effective frequency [Pulses/s]")),
             qPrintable(header));
    // Its neighbours are translated.
    QVERIFY2(cells.contains(QStringLiteral("Zeit [s]")), qPrintable(header));
    QVERIFY2(cells.contains(QStringLiteral("RIV-Effektivspannung [V]")), qPrintable(header));
    // The English name must be gone, not merely joined by the German one.
    QVERIFY2(!cells.contains(QStringLiteral("RIV RMS Voltage [V]")), qPrintable(header));
}

void TestTranslatedReport::unknownLanguageFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("requested");

    QTest::newRow("unknown two-letter code") << QStringLiteral("xx");
    // A name with a region must end in English just as a bare code does.
    QTest::newRow("unknown language with region") << QStringLiteral("nl_NL");
    QTest::newRow("empty name") << QString();
}

void TestTranslatedReport::unknownLanguageFallsBackToEnglish()
{
    QFETCH(QString, requested);

    // Starts from German on purpose: from English, the test would also pass if setLocale() simply
    // ignored a name it does not know.
    TranslationManager::instance().setLocale(QStringLiteral("de"));
    QVERIFY(convertFixture().contains(QStringLiteral("<h1>TE-Messbericht</h1>")));

    TranslationManager::instance().setLocale(requested);
    // The manager reports the language really in use, not the one requested.
    QCOMPARE(TranslationManager::instance().locale(), QStringLiteral("en"));
    const QString page = convertFixture();
    QVERIFY(page.contains(QStringLiteral("<h1>PD Measurement Report</h1>")));
    // The decimal point shows that number formatting has returned to English along with the texts.
    QVERIFY(page.contains(QStringLiteral("<td>12.5&#xA0;kV</td>")));
    QVERIFY(!page.contains(QStringLiteral("Prüfspannung")));
}

void TestTranslatedReport::switchingBackToEnglishRemovesTranslations()
{
    // The first conversion proves that Japanese was active, so its absence afterwards is due to
    // the switch.
    TranslationManager::instance().setLocale(QStringLiteral("ja"));
    QVERIFY(convertFixture().contains(QStringLiteral("部分放電測定レポート")));
    TranslationManager::instance().setLocale(QStringLiteral("en"));
    const QString page = convertFixture();
    QVERIFY(page.contains(QStringLiteral("<h1>PD Measurement Report</h1>")));
    // Searches for a shorter piece than the title above, so that the term left over anywhere else
    // in the page is found as well.
    QVERIFY(!page.contains(QStringLiteral("部分放電")));
}

// Conversion and export need no window, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestTranslatedReport)
#include "tst_translatedreport.moc"
