// Tests of the options document that the report page applies.
#include "optionsdocument.h"
#include "reportoptionsviewmodel.h"

#include "translationmanager.h"
#include "warningguard.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using StringMap = QMap<QString, QString>;
// The explicit declaration goes with the StringMap column of logoPlacement_data(), whose values Qt
// Test keeps through the meta-type system. The alias is needed because the comma in the full
// template name would split the macro argument in two.
Q_DECLARE_METATYPE(StringMap)

class TestOptionsDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultsAreCompactAndSorted();
    void deviceOrderReachesTheDocument_data();
    void deviceOrderReachesTheDocument();
    void defaultValues_data();
    void defaultValues();
    void logoPlacement_data();
    void logoPlacement();
    void numberText_data();
    void numberText();
    void optionsAreTakenFromTheViewModel();
    void decimalPointFollowsTheUserInterfaceLocale_data();
    void decimalPointFollowsTheUserInterfaceLocale();
    void textsFromOutsideAreJudged_data();
    void textsFromOutsideAreJudged();

private:
    static QJsonObject documentOf(const ReportOptionsViewModel &vm);
    QString writeLogo(const QString &name, int width, int height);

    // Shared by all rows of the logo test and removed with its files when the test object is
    // destroyed. initTestCase() checks that it could be created before any test writes into it.
    QTemporaryDir m_dir;
};

// Runs once before the other test slots. If the QVERIFY here fails, Qt Test does not go on to run
// them.
void TestOptionsDocument::initTestCase()
{
    WarningGuard::installForWebEngine();
    // Moves the standard writable locations to test folders, so a run does not read or change the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // The expected values below contain English texts such as "Next" and the decimal point ".", so
    // the language and the default locale are fixed here and do not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English));
    korvane::utilities::TranslationManager::instance().setLocale(QStringLiteral("en"));
    QVERIFY(m_dir.isValid());
}

// Parses the text the view model hands out, so that tests can compare single values without
// depending on the key order. Text that does not parse is reported as a warning and gives an empty
// object; lookups in it then return undefined values.
QJsonObject TestOptionsDocument::documentOf(const ReportOptionsViewModel &vm)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(vm.options().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "invalid document:" << error.errorString();
    return document.object();
}

QString TestOptionsDocument::writeLogo(const QString &name, int width, int height)
{
    const QString path = m_dir.filePath(name);
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. The colour plays no part in the tests; what counts
    // is the ratio of height to width, from which the expected paddings are derived.
    image.fill(Qt::red);
    image.save(path);
    return path;
}

// Works on the raw text, because a parsed object no longer shows the whitespace or the key order
// that this test is about.
void TestOptionsDocument::defaultsAreCompactAndSorted()
{
    ReportOptionsViewModel vm;
    const QString text = vm.options();
    // The first three keys in alphabetical order have to open the text, which also proves that
    // nothing stands before them.
    QVERIFY(text.startsWith(QStringLiteral(
        "{\"decimalPoint\":\".\",\"deviceOrder\":[],\"goToPage\":\"Go to page...\",")));
    // Nested objects are sorted by key too, not by value: "assessment" comes first although its
    // position is 4, and "headData" with position 0 comes later.
    QVERIFY(text.contains(
        QStringLiteral("\"order\":{\"assessment\":4,\"configuration\":1,\"data\":2,\"headData\":0,"
                       "\"screenshots\":3}")));
    QVERIFY(text.contains(
        QStringLiteral("\"perChannelSettings\":{},\"previousString\":\"Previous\",")));
    QVERIFY(text.contains(QStringLiteral("\"printFontSize\":10,")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // A quote, colon and space would stand between key and value in indented JSON. Texts inside
    // the document must not contain this sequence either, or the check would fail for them.
    QVERIFY(!text.contains(QStringLiteral("\": ")));
}

// Each row gives a list as it is passed to the setter and the JSON array that must come out of it.
void TestOptionsDocument::deviceOrderReachesTheDocument_data()
{
    QTest::addColumn<QVariantList>("order");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QVariantList() << QStringLiteral("[]");
    QTest::newRow("moved, negative id kept")
        << QVariantList {5, -1, 1} << QStringLiteral("[5,-1,1]");
    // Ids that arrive as text are written as numbers, so "2" and "1" become 2 and 1 without
    // quotes, in the order given.
    QTest::newRow("texts of ids") << QVariantList {QStringLiteral("2"), QStringLiteral("1")}
                                  << QStringLiteral("[2,1]");
    // The first 3 keeps its place, the second is dropped as a repeat, and "x" is dropped because
    // it is not a number, which leaves 3 and 1.
    QTest::newRow("repeats and non-numbers dropped")
        << QVariantList {3, 3, QStringLiteral("x"), 1} << QStringLiteral("[3,1]");
}

void TestOptionsDocument::deviceOrderReachesTheDocument()
{
    QFETCH(QVariantList, order);
    QFETCH(QString, expected);
    ReportOptionsViewModel vm;
    QSignalSpy changed(&vm, &ReportOptionsViewModel::optionsChanged);
    vm.setDeviceOrder(order);
    // A new view model already has an empty order, so setting an empty list changes nothing and
    // must not emit the signal. Each other row must emit it exactly once, including the row whose
    // entries are partly dropped.
    QCOMPARE(changed.count(), order.isEmpty() ? 0 : 1);
    QVERIFY2(
        vm.options().contains(QStringLiteral("\"deviceOrder\":") + expected + QLatin1Char(',')),
        qPrintable(vm.options()));
}

// The value column holds QJsonValue and not text, so a row also fixes the JSON type: the font size
// is the number 10, while the logo width is the text "10%".
void TestOptionsDocument::defaultValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // The key is a plain character pointer; Qt Test turns it into a QString when it is streamed
    // into the row, which matches the column type.
    for (const char *key :
         {"showHeadData", "showConfig", "showIecCompliance", "showIeeeCompliance", "showData",
          "showScreenshots", "showAssessments", "showTimeDiagrams", "showQVDiagrams",
          "showPassFailAssessments", "showIncExtAssessments", "showQIec", "showV", "showRIV"})
        QTest::newRow(key) << key << QJsonValue(true);
    QTest::newRow("logoUrl") << "logoUrl" << QJsonValue("qrc:///ARVENKO/Themes/images/logo.svg");
    QTest::newRow("logoWidth") << "logoWidth" << QJsonValue("10%");
    // The default position is the top right corner. The two edges that touch the corner are "0"
    // and the opposite two are "auto", which leaves them free.
    QTest::newRow("logoTop") << "logoTop" << QJsonValue("0");
    QTest::newRow("logoRight") << "logoRight" << QJsonValue("0");
    QTest::newRow("logoLeft") << "logoLeft" << QJsonValue("auto");
    QTest::newRow("logoBottom") << "logoBottom" << QJsonValue("auto");
    QTest::newRow("logoTransform") << "logoTransform" << QJsonValue("");
    QTest::newRow("paddingBottom") << "paddingBottom" << QJsonValue("0");
    QTest::newRow("paddingLeft") << "paddingLeft" << QJsonValue("0");
    QTest::newRow("paddingRight") << "paddingRight" << QJsonValue("0");
    QTest::newRow("printFontSize") << "printFontSize" << QJsonValue(10);
    QTest::newRow("perChannelSettings") << "perChannelSettings" << QJsonValue(QJsonObject());
    QTest::newRow("updateGeneratedHtml") << "updateGeneratedHtml" << QJsonValue(false);
    QTest::newRow("nextString") << "nextString" << QJsonValue("Next");
    QTest::newRow("showingString")
        << "showingString" << QJsonValue("Showing %1 to %2 of %3 entries.");
    QTest::newRow("decimalPoint") << "decimalPoint" << QJsonValue(".");
}

void TestOptionsDocument::defaultValues()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    ReportOptionsViewModel vm;
    const QJsonObject document = documentOf(vm);
    // Checked before the comparison so that a key missing from the document is told apart from a
    // key with a wrong value.
    QVERIFY(document.contains(key));
    QCOMPARE(document.value(key), value);
}

// Covers the eight logo positions by index. A logo at the top or bottom needs padding for its
// height, and one at the centre left or right needs padding for its width; the expected padding is
// 1.1 times that size in percent.
void TestOptionsDocument::logoPlacement_data()
{
    QTest::addColumn<int>("positionIdx");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<double>("width");
    QTest::addColumn<StringMap>("expected");

    const StringMap noPadding = {
        {"paddingTop", "0"}, {"paddingBottom", "0"}, {"paddingLeft", "0"}, {"paddingRight", "0"}};
    // Fills in "0" for each padding a row does not name. A row thus also proves that the logo
    // reserves space on one side only. Values the row does name are kept, because insert() would
    // otherwise replace them.
    const auto with = [&noPadding](StringMap values) {
        for (auto it = noPadding.cbegin(); it != noPadding.cend(); ++it) {
            if (!values.contains(it.key()))
                values.insert(it.key(), it.value());
        }
        return values;
    };
    // The logo is 10% wide and half as high as wide, so its height is 10 * 100 / 200 = 5%, and 5 *
    // 1.1 gives the bottom padding of 5.5%.
    QTest::newRow("200 x 100 logo at the bottom left") << 5 << "wide.png" << 10.0
                                                       << with({{"logoBottom", "0"},
                                                                {"logoLeft", "0"},
                                                                {"logoTop", "auto"},
                                                                {"logoRight", "auto"},
                                                                {"logoTransform", ""},
                                                                {"paddingBottom", "5.5%"},
                                                                {"logoWidth", "10%"}});
    // Without a readable picture there is no ratio to compute a height from, so the top padding
    // stays "0" while the edges are still set.
    QTest::newRow("missing logo at the top left")
        << 0 << "missing.png" << 10.0
        << with({{"logoTop", "0"}, {"logoLeft", "0"}, {"paddingTop", "0"}});
    // The file exists but holds no image, and must give the same padding as a missing one. The
    // transform moves the logo back by half its own width, since "left: 50%" places its edge, not
    // its middle, at the centre.
    QTest::newRow("logo that does not decode at the top centre")
        << 1 << "broken.png" << 10.0
        << with({{"logoTop", "0"},
                 {"logoLeft", "50%"},
                 {"logoTransform", "translateX(-50%)"},
                 {"paddingTop", "0"}});
    // Padding at the side comes from the width alone, 10 * 1.1 = 11%, so it is expected even
    // though the picture file does not exist.
    QTest::newRow("centre left with width 10") << 3 << "missing.png" << 10.0
                                               << with({{"logoWidth", "10%"},
                                                        {"logoTop", "50%"},
                                                        {"logoLeft", "0"},
                                                        {"logoRight", "auto"},
                                                        {"logoBottom", "auto"},
                                                        {"logoTransform", "translateY(-50%)"},
                                                        {"paddingLeft", "11%"}});
    // Fractions must survive in both texts: the width stays 12.5%, and 12.5 * 1.1 gives 13.75%.
    QTest::newRow("centre right with a fractional width")
        << 4 << "wide.png" << 12.5
        << with({{"logoWidth", "12.5%"},
                 {"logoTop", "50%"},
                 {"logoRight", "0"},
                 {"logoTransform", "translateY(-50%)"},
                 {"paddingRight", "13.75%"}});
    // A 50 x 200 picture is four times as high as wide, so a 10% width means a 40% height and a
    // padding of 44%.
    QTest::newRow("tall logo at the bottom centre") << 6 << "tall.png" << 10.0
                                                    << with({{"logoBottom", "0"},
                                                             {"logoLeft", "50%"},
                                                             {"logoTransform", "translateX(-50%)"},
                                                             {"paddingBottom", "44%"}});
    // Height equals width here, so the padding is simply 20 * 1.1 = 22%.
    QTest::newRow("square logo at the bottom right")
        << 7 << "square.png" << 20.0
        << with({{"logoBottom", "0"}, {"logoRight", "0"}, {"paddingBottom", "22%"}});
    // The height is 30 * 100 / 200 = 15%, and 15 * 1.1 gives 16.5%.
    QTest::newRow("wide logo at the top right")
        << 2 << "wide.png" << 30.0
        << with({{"logoTop", "0"}, {"logoRight", "0"}, {"paddingTop", "16.5%"}});
}

void TestOptionsDocument::logoPlacement()
{
    QFETCH(int, positionIdx);
    QFETCH(QString, logo);
    QFETCH(double, width);
    QFETCH(StringMap, expected);

    // The pictures are written again for each row, under the same names. No file is ever created
    // as "missing.png", which the rows for an absent logo depend on.
    writeLogo(QStringLiteral("wide.png"), 200, 100);
    writeLogo(QStringLiteral("tall.png"), 50, 200);
    writeLogo(QStringLiteral("square.png"), 64, 64);
    QFile broken(m_dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not an image");
    // Closing flushes the bytes to disk before the view model is given the path; otherwise the
    // file could still look empty.
    broken.close();

    ReportOptionsViewModel vm;
    vm.setCompanyLogoUrl(QUrl::fromLocalFile(m_dir.filePath(logo)));
    vm.setCompanyLogoPosition(positionIdx);
    vm.setCompanyLogoWidth(width);
    const QJsonObject document = documentOf(vm);
    // Only the keys named by the row, plus the filled-in paddings, are compared. Other keys of the
    // document may have any value without failing the row.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(document.value(it.key()).toString(), it.value());
    // The document carries the URL in fully encoded form, so the expected text is built the same
    // way and holds for a temporary folder whose path needs percent encoding.
    QCOMPARE(document.value("logoUrl").toString(),
             QUrl::fromLocalFile(m_dir.filePath(logo)).toString(QUrl::FullyEncoded));
}

void TestOptionsDocument::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("ten") << 10.0 << "10";
    QTest::newRow("eleven and a half") << 11.5 << "11.5";
    QTest::newRow("six significant digits") << 12.3456789 << "12.3457";
    // The same product as in the padding for a 10% logo, which has to come out as a whole number
    // without a fraction.
    QTest::newRow("tenth multiple") << 10.0 * 1.1 << "11";
}

void TestOptionsDocument::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(OptionsDocument::numberText(value), text);
}

// Changes several settings on one view model and reads them back under their document keys, which
// differ from the property names; displayCalibConfigTable, for example, becomes "showConfig".
void TestOptionsDocument::optionsAreTakenFromTheViewModel()
{
    ReportOptionsViewModel vm;
    vm.setDisplayRIV(false);
    vm.setDisplayCalibConfigTable(false);
    vm.setAssessmentsOrder(0);
    vm.setPdfPointSize(7.5);
    vm.setExposeGeneratedHtml(true);
    // The outer key is the channel id as text, because JSON objects have text keys only. The inner
    // map must arrive as a nested object.
    vm.setPerChannelSettings({{"2", QVariantMap {{"vQuantity", "dcVoltage"}}}});
    const QJsonObject document = documentOf(vm);
    QCOMPARE(document.value("showRIV").toBool(), false);
    QCOMPARE(document.value("showConfig").toBool(), false);
    // This flag was not touched, which shows that switching off its neighbours leaves it on.
    QCOMPARE(document.value("showData").toBool(), true);
    QCOMPARE(document.value("printFontSize").toDouble(), 7.5);
    QCOMPARE(document.value("updateGeneratedHtml").toBool(), true);
    QCOMPARE(document.value("order").toObject().value("assessment").toInt(), 0);
    // Moving the assessments from position 4 to 0 pushes the other sections back by one, so the
    // head data goes from 0 to 1.
    QCOMPARE(document.value("order").toObject().value("headData").toInt(), 1);
    QCOMPARE(
        document.value("perChannelSettings").toObject().value("2").toObject().value("vQuantity"),
        QJsonValue("dcVoltage"));
}

void TestOptionsDocument::decimalPointFollowsTheUserInterfaceLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimalPoint");
    QTest::newRow("German") << "de"
                            << ",";
    QTest::newRow("English") << "en"
                             << ".";
    QTest::newRow("French") << "fr"
                            << ",";
}

void TestOptionsDocument::decimalPointFollowsTheUserInterfaceLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimalPoint);
    // The manager is one shared instance, so a locale set here stays in force for later rows and
    // tests until it is set back.
    auto &translations = korvane::utilities::TranslationManager::instance();
    translations.setLocale(locale);
    ReportOptionsViewModel vm;
    const QString value = documentOf(vm).value("decimalPoint").toString();
    // Must come before the comparison: a failing QCOMPARE returns from the function at once, and
    // the wrong language would then leak into the following tests.
    translations.setLocale(QStringLiteral("en"));
    QCOMPARE(value, decimalPoint);
}

// Each row replaces one text of an otherwise valid document and says whether the result must be
// accepted.
void TestOptionsDocument::textsFromOutsideAreJudged_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("point") << "decimalPoint"
                           << "." << true;
    QTest::newRow("comma") << "decimalPoint"
                           << "," << true;
    // Shows that accepted decimal points are not limited to "." and ",": a separator from another
    // script passes as well.
    QTest::newRow("Arabic decimal separator") << "decimalPoint" << QStringLiteral("\u066B") << true;
    QTest::newRow("markup") << "decimalPoint"
                            << "<img src=x onerror=alert(1)>" << false;
    QTest::newRow("angle bracket") << "decimalPoint"
                                   << "<" << false;
    QTest::newRow("ampersand") << "decimalPoint"
                               << "&" << false;
    QTest::newRow("letter") << "decimalPoint"
                            << "x" << false;
    // A digit could not be told apart from the digits around it in a printed number.
    QTest::newRow("digit") << "decimalPoint"
                           << "5" << false;
    QTest::newRow("empty") << "decimalPoint"
                           << "" << false;
    // Each of the two characters would be accepted alone; together they are refused, since a
    // decimal point is a single character.
    QTest::newRow("two characters") << "decimalPoint"
                                    << ".," << false;
    QTest::newRow("pager text") << "nextString"
                                << "Weiter" << true;
    QTest::newRow("pager text with a line break") << "nextString"
                                                  << "Next\nPage" << false;
    // 201 ordinary letters are refused for their number alone, as none of them would be refused in
    // a short text.
    QTest::newRow("pager text too long") << "goToPage" << QString(201, QLatin1Char('x')) << false;
    QTest::newRow("showing text with its places") << "showingString"
                                                  << "%1-%2 / %3" << true;
    // The places for the first and last entry are there, but %3 for the total is not, and a text
    // lacking one of the three is refused.
    QTest::newRow("showing text without a place") << "showingString"
                                                  << "%1 to %2" << false;
}

/// Guards an options file bringing markup into the page as the decimal point.
void TestOptionsDocument::textsFromOutsideAreJudged()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    ReportOptionsViewModel options;
    QJsonObject document = QJsonDocument::fromJson(options.options().toUtf8()).object();
    // The unchanged document must pass first. A problem found after the insertion can then only
    // come from the one replaced value.
    QVERIFY(OptionsDocument::problemWithTexts(document).isEmpty());
    document.insert(key, value);
    const QString problem = OptionsDocument::problemWithTexts(document);
    QCOMPARE(problem.isEmpty(), accepted);
    // A refusal has to name the key, so that a reader of the message can find the entry in the
    // options file.
    if (!accepted)
        QVERIFY2(problem.contains(key), qPrintable(problem));
}

// Supplies main(). The generated moc source is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestOptionsDocument)
#include "tst_optionsdocument.moc"
