// Tests of the report options: setter signal rules, section order, per-channel settings,
// table lookups, language reaction and persistence.
#include "reportoptionsviewmodel.h"
#include "signalrecorder.h"

#include "translationmanager.h"
#include "variantmapjsonserializer.h"
#include "warningguard.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using Position = ReportOptionsViewModel::CompanyLogoPosition;
using Positions = QVector<int>;

// Each test builds its own ReportOptionsViewModel, so no setting carries over from one row to the
// next. The signal tests attach a SignalRecorder after the setup and before the call under test,
// and so compare the complete emission order. Many rows reach the setters by property name, which
// also covers the property declarations.
class TestReportOptionsViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaults();
    /// A comma as both separator and decimal point made the CSV file unreadable.
    void csvCharactersStayAValidPair_data();
    void csvCharactersStayAValidPair();
    void setterSignals_data();
    void setterSignals();
    void sectionOrder_data();
    void sectionOrder();
    void perChannelSettings_data();
    void perChannelSettings();
    void tableLookups_data();
    void tableLookups();
    void indexesAreClampedIntoTheirTables_data();
    void indexesAreClampedIntoTheirTables();
    void languageChangeRefreshesTextsAndOptions();
    void devicesNotifyEveryTime();

    void storeHoldsPersistedNamesAndLogo();
    void storeApplyRoundTripThroughFile();
    void applyIgnoresEntriesOfTheWrongType_data();
    void applyIgnoresEntriesOfTheWrongType();
    void applyRepairsSectionOrders_data();
    void applyRepairsSectionOrders();

private:
    static Positions positions(const ReportOptionsViewModel &vm);
};

// The result lists the sections in a fixed order: general information, calibration and
// configuration, measured values, screenshots, assessments. Each number is the position of that
// section, not the section at that position: {1, 2, 3, 4, 0} means that the assessments come
// first.
Positions TestReportOptionsViewModel::positions(const ReportOptionsViewModel &vm)
{
    return {vm.generalInfoOrder(), vm.calibConfigOrder(), vm.measuredValuesOrder(),
            vm.screenshotsOrder(), vm.assessmentsOrder()};
}

void TestReportOptionsViewModel::initTestCase()
{
    WarningGuard::installForWebEngine();
    // The tests store and load settings, so the standard locations are moved to test folders, away
    // from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // Expected texts such as "Top right" are English, so the default locale must not come from the
    // machine.
    QLocale::setDefault(QLocale(QLocale::English));
}

// These values are the starting point for the rows of the later tests. Changing a default here can
// turn an "unchanged" row into a changing one, or the other way round.
void TestReportOptionsViewModel::defaults()
{
    ReportOptionsViewModel vm;
    QCOMPARE(positions(vm), Positions({0, 1, 2, 3, 4}));
    QVERIFY(vm.displayGeneralInfo() && vm.displayRIV() && vm.displayAssessmentsTableIncExt());
    QCOMPARE(vm.companyLogoUrl(), QUrl("qrc:///ARVENKO/Themes/images/logo.svg"));
    QCOMPARE(vm.companyLogoWidth(), 10.0);
    // Index and enumeration value describe the same setting; index 2 in the list of positions must
    // give the top right corner and, below, its text.
    QCOMPARE(vm.companyLogoPositionIdx(), 2);
    QCOMPARE(vm.companyLogoPosition(), Position::TOPRIGHT);
    QCOMPARE(vm.csvQuoteStrings(), true);
    QCOMPARE(vm.csvSeparatorChar(), QStringLiteral(";"));
    QCOMPARE(vm.csvDecimalPointChar(), QStringLiteral("."));
    QCOMPARE(vm.csvIncludeSettings(), false);
    QCOMPARE(vm.pdfPageSize(), QPageSize::A4);
    QCOMPARE(vm.pdfPageOrientation(), QPageLayout::Portrait);
    QCOMPARE(vm.pdfPointSize(), 10.0);
    QCOMPARE(vm.pdfPageFooter(), true);
    QVERIFY(vm.perChannelSettings().isEmpty());
    QVERIFY(vm.devices().isEmpty());
    QCOMPARE(vm.exposeGeneratedHtml(), false);
    QCOMPARE(vm.companyLogoPositions().size(), 8);
    QCOMPARE(vm.companyLogoPositions().at(2), QStringLiteral("Top right"));
    // The order matters as much as the content, because the page size is set and stored as an
    // index into this list. Putting a new size in the middle would change the meaning of stored
    // indexes.
    QCOMPARE(vm.pdfPageSizes(),
             QStringList({"A4", "Letter", "Legal", "A3", "Ledger", "A2", "A1", "A0", "A5"}));
    QCOMPARE(vm.pdfPageOrientations(), QStringList({"Portrait", "Landscape"}));
    // The default logo is not a local file: its folder is that of an empty path.
    QCOMPARE(vm.logoFolder(), QUrl::fromLocalFile(QDir::currentPath()));
}

// The list in each row is the full sequence of signals, in order. Settings that go into the
// options document end with optionsChanged; the CSV settings and the page size, orientation and
// footer emit only their own signal.
void TestReportOptionsViewModel::setterSignals_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("signalNames");

    const QStringList none;
    QTest::newRow("display flag") << "displayGeneralInfo" << QVariant(false)
                                  << QStringList {"displayGeneralInfoChanged", "optionsChanged"};
    // The flag is already true by default, so setting it again must emit nothing.
    QTest::newRow("display flag unchanged") << "displayQIec" << QVariant(true) << none;
    QTest::newRow("assessment diagrams flag")
        << "displayAssessmentsTableQVDiagrams" << QVariant(false)
        << QStringList {"displayAssessmentsTableQVDiagramsChanged", "optionsChanged"};
    QTest::newRow("csv separator only notifies")
        << "csvSeparatorChar" << QVariant(",") << QStringList {"csvSeparatorCharChanged"};
    QTest::newRow("csv quoting only notifies")
        << "csvQuoteStrings" << QVariant(false) << QStringList {"csvQuoteStringsChanged"};
    QTest::newRow("csv settings only notify")
        << "csvIncludeSettings" << QVariant(true) << QStringList {"csvIncludeSettingsChanged"};
    QTest::newRow("csv decimal point only notifies")
        << "csvDecimalPointChar" << QVariant(",") << QStringList {"csvDecimalPointCharChanged"};
    // The property is an index, but its change is announced by the signal named after the page
    // size.
    QTest::newRow("pdf page size only notifies")
        << "pdfPageSizeIdx" << QVariant(3) << QStringList {"pdfPageSizeChanged"};
    QTest::newRow("pdf orientation only notifies")
        << "pdfPageOrientationIdx" << QVariant(1) << QStringList {"pdfPageOrientationChanged"};
    // The point size is the one PDF setting among these rows that also emits optionsChanged, as
    // the document carries it as "printFontSize".
    QTest::newRow("pdf point size reaches the page")
        << "pdfPointSize" << QVariant(12.5)
        << QStringList {"pdfPointSizeChanged", "optionsChanged"};
    QTest::newRow("pdf page footer only notifies")
        << "pdfPageFooter" << QVariant(false) << QStringList {"pdfPageFooterChanged"};
    // This setting has no change signal of its own in the sequence; optionsChanged alone announces
    // it.
    QTest::newRow("expose generated html")
        << "exposeGeneratedHtml" << QVariant(true) << QStringList {"optionsChanged"};
    QTest::newRow("logo width") << "companyLogoWidth" << QVariant(20.0)
                                << QStringList {"companyLogoWidthChanged", "optionsChanged"};
    // The value differs from 10 by about 1e-13. Such a difference counts as equal, so nothing is
    // emitted and the stored width stays as it was.
    QTest::newRow("logo width within tolerance")
        << "companyLogoWidth" << QVariant(10.0 * (1 + 1e-14)) << none;
    // The value is refused, yet the width signal is still emitted. The document does not change,
    // so optionsChanged must not follow.
    QTest::newRow("logo width not a number")
        << "companyLogoWidth" << QVariant(std::numeric_limits<double>::quiet_NaN())
        << QStringList {"companyLogoWidthChanged"};
    QTest::newRow("logo position") << "companyLogoPositionIdx" << QVariant(5)
                                   << QStringList {"companyLogoPositionChanged", "optionsChanged"};
    QTest::newRow("logo position unchanged") << "companyLogoPositionIdx" << QVariant(2) << none;
}

void TestReportOptionsViewModel::setterSignals()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, signalNames);

    ReportOptionsViewModel vm;
    const QVariant before = vm.property(property.toLatin1());
    // Created after the view model and before the setter, so signals from construction are not
    // recorded and the list holds those of this one call.
    SignalRecorder recorder(&vm);
    // setProperty() returns false for a name the class does not declare, so a misspelt property in
    // a row fails here and does not pass silently as a dynamic property.
    QVERIFY(vm.setProperty(property.toLatin1(), value));
    QCOMPARE(recorder.names(), signalNames);
    // NaN is not equal to itself, so that row is checked against the kept width of 10. Rows with
    // signals must read back the new value and rows without signals the earlier one.
    // exposeGeneratedHtml is judged by its signal alone.
    if (property == QLatin1String("companyLogoWidth") && std::isnan(value.toDouble()))
        QCOMPARE(vm.companyLogoWidth(), 10.0);
    else if (!signalNames.isEmpty() && property != QLatin1String("exposeGeneratedHtml"))
        QCOMPARE(vm.property(property.toLatin1()), value);
    else if (signalNames.isEmpty())
        QCOMPARE(vm.property(property.toLatin1()), before);
}

// The changedSections column lists the signals emitted before the final two. An empty list means
// that only the resulting positions and the end of the sequence are checked.
void TestReportOptionsViewModel::sectionOrder_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("position");
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<QStringList>("changedSections");

    // Sections at or after the old position step back, then those at or after the new one
    // step forward, each with its change signal.
    QTest::newRow("assessments to the front")
        << "assessmentsOrder" << 0 << Positions({1, 2, 3, 4, 0})
        << QStringList {"assessmentsOrderChanged", "generalInfoOrderChanged",
                        "calibConfigOrderChanged", "measuredValuesOrderChanged",
                        "screenshotsOrderChanged", "assessmentsOrderChanged"};
    // Positions 3 and 4 step back to 2 and 3, giving (0, 1, 2, 2, 3). Those from 1 on then step
    // forward, giving (0, 2, 3, 3, 4). Last, the screenshots are set to 1. The moved section takes
    // part in both passes, so its signal appears in each.
    QTest::newRow("screenshots from 3 to 1")
        << "screenshotsOrder" << 1 << Positions({0, 2, 3, 1, 4})
        << QStringList {"screenshotsOrderChanged", "assessmentsOrderChanged",
                        "calibConfigOrderChanged", "measuredValuesOrderChanged",
                        "screenshotsOrderChanged", "assessmentsOrderChanged"};
    // After the step back the positions are (-1, 0, 1, 2, 3). None of them is at 4 or above, so
    // nothing steps forward, and the moved section then takes 4.
    QTest::newRow("general information to the end")
        << "generalInfoOrder" << 4 << Positions({4, 0, 1, 2, 3}) << QStringList();
    QTest::newRow("unchanged position")
        << "calibConfigOrder" << 1 << Positions({0, 1, 2, 3, 4}) << QStringList();
    // 9 becomes 4, the last of the five positions, and the sections behind the moved one close the
    // gap.
    QTest::newRow("beyond the last position is clamped")
        << "calibConfigOrder" << 9 << Positions({0, 4, 1, 2, 3}) << QStringList();
    // -3 becomes 0, so the two sections that stood before the measured values move back by one.
    QTest::newRow("negative position is clamped")
        << "measuredValuesOrder" << -3 << Positions({1, 2, 0, 3, 4}) << QStringList();
}

// Beyond the single steps this checks that a move always leaves a permutation of 0 to 4, since
// each expected result is one.
void TestReportOptionsViewModel::sectionOrder()
{
    QFETCH(QString, property);
    QFETCH(int, position);
    QFETCH(Positions, expected);
    QFETCH(QStringList, changedSections);

    ReportOptionsViewModel vm;
    SignalRecorder recorder(&vm);
    QVERIFY(vm.setProperty(property.toLatin1(), position));
    QCOMPARE(positions(vm), expected);

    QStringList names = recorder.names();
    // The default order as a result means that the row moved nothing, and then no signal may be
    // emitted. The early return also matters because takeLast() needs a non-empty list.
    if (expected == Positions({0, 1, 2, 3, 4})) {
        QVERIFY(names.isEmpty());
        return;
    }
    // The moved section's signal and optionsChanged end the sequence.
    QCOMPARE(names.takeLast(), QStringLiteral("optionsChanged"));
    // What remains in the list after this second removal are the signals of the intermediate
    // steps.
    QCOMPARE(names.takeLast(), property + QStringLiteral("Changed"));
    if (!changedSections.isEmpty())
        QCOMPARE(names, changedSections);
}

// The redrawn column holds the ids of the channels whose diagrams have to be drawn again. It can
// be empty although the map changes, so the changes column is needed as well.
void TestReportOptionsViewModel::perChannelSettings_data()
{
    QTest::addColumn<QVariantMap>("before");
    QTest::addColumn<QVariantMap>("after");
    QTest::addColumn<QList<int>>("redrawn");
    QTest::addColumn<bool>("changes");

    const QVariantMap empty;
    const QVariantMap apparent = {{"3", QVariantMap {{"pdQuantity", "apparentCharge"}}}};
    const QVariantMap peak = {{"3", QVariantMap {{"pdQuantity", "peakCharge"}}}};
    // Two channels are set, but only channel 3 gets a quantity that differs from the default.
    const QVariantMap dc = {{"3", QVariantMap {{"vQuantity", "dcVoltage"}}},
                            {"5", QVariantMap {{"vQuantity", "rmsVoltage"}}}};
    // The stored map changes, but the quantity in effect does not, because the apparent charge is
    // what a channel without an entry uses. The options are announced and no diagram is redrawn.
    QTest::newRow("default quantity made explicit") << empty << apparent << QList<int>() << true;
    QTest::newRow("pd quantity changed") << apparent << peak << QList<int> {3} << true;
    // Removing an entry puts the channel back to the default quantity, so channel 3 is redrawn
    // although the new map no longer mentions it.
    QTest::newRow("channel back to defaults") << peak << empty << QList<int> {3} << true;
    // Channel 5 gets the RMS voltage, which already applies without an entry, so it is left out of
    // the redrawn set.
    QTest::newRow("voltage of one of two channels") << empty << dc << QList<int> {3} << true;
    QTest::newRow("identical map") << peak << peak << QList<int>() << false;
}

void TestReportOptionsViewModel::perChannelSettings()
{
    QFETCH(QVariantMap, before);
    QFETCH(QVariantMap, after);
    QFETCH(QList<int>, redrawn);
    QFETCH(bool, changes);

    ReportOptionsViewModel vm;
    // The starting map is set before the recorder exists, so its own signals do not count.
    vm.setPerChannelSettings(before);
    SignalRecorder recorder(&vm);
    // The recorder keeps names only; the spy is needed to read the set of channel ids passed with
    // the signal.
    QSignalSpy diagrams(&vm, &ReportOptionsViewModel::diagramsNeedUpdating);
    vm.setPerChannelSettings(after);

    QStringList expected;
    // The change signals come before diagramsNeedUpdating, so a receiver of the latter can already
    // rely on the new settings having been announced.
    if (changes)
        expected << "perChannelSettingsChanged"
                 << "optionsChanged";
    if (!redrawn.isEmpty())
        expected << "diagramsNeedUpdating";
    QCOMPARE(recorder.names(), expected);
    if (!redrawn.isEmpty()) {
        QCOMPARE(diagrams.count(), 1);
        QList<int> ids = diagrams.first().first().value<QSet<int>>().values();
        // A QSet has no defined order, so the ids are sorted before they are compared with the
        // list.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, redrawn);
    }
    // The map is kept as passed, including entries that only spell out a default.
    QCOMPARE(vm.perChannelSettings(), after);
}

// One index drives two tables, the logo positions and the page sizes. Index 2 is absent for the
// logo because defaults() already checks it.
void TestReportOptionsViewModel::tableLookups_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Position>("logoPosition");
    QTest::addColumn<QString>("logoText");
    QTest::newRow("0") << 0 << Position::TOPLEFT << "Top left";
    QTest::newRow("1") << 1 << Position::TOPCENTER << "Top centre";
    QTest::newRow("3") << 3 << Position::CENTERLEFT << "Centre left";
    QTest::newRow("4") << 4 << Position::CENTERRIGHT << "Centre right";
    QTest::newRow("5") << 5 << Position::BOTTOMLEFT << "Bottom left";
    QTest::newRow("6") << 6 << Position::BOTTOMCENTER << "Bottom centre";
    QTest::newRow("7") << 7 << Position::BOTTOMRIGHT << "Bottom right";
}

void TestReportOptionsViewModel::tableLookups()
{
    QFETCH(int, index);
    QFETCH(Position, logoPosition);
    QFETCH(QString, logoText);
    ReportOptionsViewModel vm;
    vm.setCompanyLogoPosition(index);
    QCOMPARE(vm.companyLogoPosition(), logoPosition);
    QCOMPARE(vm.companyLogoPositions().at(index), logoText);

    // Repeats the order of the names in pdfPageSizes(). It ties each index to a real page size, so
    // names and sizes cannot drift apart unnoticed.
    const QVector<QPageSize::PageSizeId> sizes
        = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::Ledger,
           QPageSize::A2, QPageSize::A1,     QPageSize::A0,    QPageSize::A5};
    vm.setPdfPageSizeIdx(index);
    QCOMPARE(vm.pdfPageSize(), sizes.at(index));
}

// The limits follow from the table sizes: eight logo positions end at 7, nine page sizes at 8 and
// two orientations at 1. The values 9 and 2 are the first ones past the end of their tables.
void TestReportOptionsViewModel::indexesAreClampedIntoTheirTables_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("logo position above") << "companyLogoPositionIdx" << 99 << 7;
    QTest::newRow("logo position below") << "companyLogoPositionIdx" << -1 << 0;
    QTest::newRow("page size above") << "pdfPageSizeIdx" << 9 << 8;
    QTest::newRow("page size below") << "pdfPageSizeIdx" << -5 << 0;
    QTest::newRow("orientation above") << "pdfPageOrientationIdx" << 2 << 1;
}

void TestReportOptionsViewModel::indexesAreClampedIntoTheirTables()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(int, stored);
    ReportOptionsViewModel vm;
    QVERIFY(vm.setProperty(property.toLatin1(), value));
    QCOMPARE(vm.property(property.toLatin1()).toInt(), stored);
    // The looked-up values stay inside the tables.
    QVERIFY(static_cast<int>(vm.companyLogoPosition()) >= 0);
    // Rows for other properties leave the page size at A4. The page size rows end at index 0,
    // which is A4, or at index 8, which is A5.
    QVERIFY(vm.pdfPageSize() == QPageSize::A4 || vm.pdfPageSize() == QPageSize::A5);
}

// Reloading the translations reaches the view model without a call to it. The three translated
// lists are announced first, then the options, since the document holds translated texts such as
// the pager labels.
void TestReportOptionsViewModel::languageChangeRefreshesTextsAndOptions()
{
    ReportOptionsViewModel vm;
    SignalRecorder recorder(&vm);
    korvane::utilities::TranslationManager::instance().reloadTranslations();
    QCOMPARE(recorder.names(),
             QStringList({"pdfPageSizesChanged", "pdfPageOrientationsChanged",
                          "companyLogoPositionsChanged", "optionsChanged"}));
}

void TestReportOptionsViewModel::devicesNotifyEveryTime()
{
    ReportOptionsViewModel vm;
    QSignalSpy spy(&vm, &ReportOptionsViewModel::devicesChanged);
    const QVariantList list = {QVariantMap {{"name", "A"}, {"deviceId", 1}}};
    vm.setDevices(list);
    // The second call passes an equal list and must still emit, unlike the other setters, which
    // stay silent when the value does not change.
    vm.setDevices(list);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(vm.devices(), list);
}

void TestReportOptionsViewModel::storeHoldsPersistedNamesAndLogo()
{
    ReportOptionsViewModel vm;
    const QVariantMap map = vm.store();
    QStringList expectedKeys = ReportOptionsViewModel::persistedPropertyNames();
    // Fixes the number of persisted properties, so adding or removing one has to be a deliberate
    // change here too.
    QCOMPARE(expectedKeys.size(), 28);
    // The logo URL and position are stored in addition to the listed names, under keys of their
    // own.
    expectedKeys << "companyLogoUrl"
                 << "companyLogoPosition";
    // QMap returns its keys in ascending order, so the expected list has to be sorted to match.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    QCOMPARE(map.keys(), expectedKeys);
    QCOMPARE(map.value("companyLogoUrl").toString(),
             QStringLiteral("qrc:///ARVENKO/Themes/images/logo.svg"));
    // The position is stored as the enumeration value and not as an index, although the setter
    // takes an index.
    QCOMPARE(map.value("companyLogoPosition").value<Position>(), Position::TOPRIGHT);
}

// Sends the settings through a real file, so their types also have to survive the conversion to
// JSON and back, where for example every number is read as a double.
void TestReportOptionsViewModel::storeApplyRoundTripThroughFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rv.conf");
    {
        // The inner block destroys this view model before the file is read. The second one can
        // only get its values from the file.
        ReportOptionsViewModel vm;
        vm.setDisplayScreenshotsTable(false);
        vm.setAssessmentsOrder(0);
        // The space in the name checks that the URL survives the way through text unchanged.
        vm.setCompanyLogoUrl(QUrl::fromLocalFile(dir.filePath("my logo.png")));
        vm.setCompanyLogoPosition(5);
        vm.setCompanyLogoWidth(12.5);
        // A comma is possible here because the decimal point is still the default "."; the two may
        // not be equal.
        vm.setCsvSeparatorChar(",");
        vm.setCsvIncludeSettings(true);
        vm.setPdfPageSizeIdx(4);
        vm.setPdfPageOrientationIdx(1);
        vm.setPdfPointSize(8);
        vm.setPdfPageFooter(false);
        vm.setPerChannelSettings({{"1", QVariantMap {{"pdQuantity", "peakCharge"}}}});
        QVERIFY(korvane::utilities::VariantMapJsonSerializer::store(path, vm.store(), true));
    }
    QVariantMap map;
    QVERIFY(korvane::utilities::VariantMapJsonSerializer::load(path, map));
    ReportOptionsViewModel vm;
    vm.apply(map);
    QCOMPARE(vm.displayScreenshotsTable(), false);
    // Moving the assessments to the front shifted the other four sections. The file has to bring
    // back the whole order, not just the one position that was set.
    QCOMPARE(positions(vm), Positions({1, 2, 3, 4, 0}));
    QCOMPARE(vm.companyLogoUrl(), QUrl::fromLocalFile(dir.filePath("my logo.png")));
    // The folder is derived from the logo URL and has no stored entry of its own.
    QCOMPARE(vm.logoFolder(), QUrl::fromLocalFile(dir.path()));
    QCOMPARE(vm.companyLogoPosition(), Position::BOTTOMLEFT);
    QCOMPARE(vm.companyLogoWidth(), 12.5);
    QCOMPARE(vm.csvSeparatorChar(), QStringLiteral(","));
    QCOMPARE(vm.pdfPageSize(), QPageSize::Ledger);
    QCOMPARE(vm.pdfPageOrientation(), QPageLayout::Landscape);
    QCOMPARE(vm.pdfPointSize(), 8.0);
    QCOMPARE(vm.pdfPageFooter(), false);
    // Not persisted:
    QCOMPARE(vm.csvIncludeSettings(), false);
    QVERIFY(vm.perChannelSettings().isEmpty());
}

void TestReportOptionsViewModel::applyIgnoresEntriesOfTheWrongType_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QStringList>("warnings");
    // Builds the expected warning for one key. The leading ^ ties the pattern to the start of the
    // message, and the key makes sure that the warning is about this entry.
    const auto ignored = [](const char *key) {
        return QStringLiteral("^ignoring setting \"%1\" of unexpected type")
            .arg(QLatin1String(key));
    };
    const QString position = QStringLiteral("^ignoring unknown stored logo position");
    QTest::newRow("text for a flag")
        << QVariantMap {{"displayQIec", "no"}} << QStringList {ignored("displayQIec")};
    QTest::newRow("text for the page footer flag")
        << QVariantMap {{"pdfPageFooter", "no"}} << QStringList {ignored("pdfPageFooter")};
    QTest::newRow("list for a width") << QVariantMap {{"companyLogoWidth", QVariantList {1}}}
                                      << QStringList {ignored("companyLogoWidth")};
    // 1.5 is a number but not a whole one, so it is refused and not rounded to a neighbouring
    // index.
    QTest::newRow("fraction for an index")
        << QVariantMap {{"pdfPageSizeIdx", 1.5}} << QStringList {ignored("pdfPageSizeIdx")};
    QTest::newRow("number for a separator")
        << QVariantMap {{"csvSeparatorChar", 5}} << QStringList {ignored("csvSeparatorChar")};
    // The one row without an expected warning: the entry is skipped silently and the default logo
    // stays.
    QTest::newRow("number for the logo url")
        << QVariantMap {{"companyLogoUrl", 3}} << QStringList();
    QTest::newRow("unknown logo position")
        << QVariantMap {{"companyLogoPosition", "MIDDLE"}} << QStringList {position};
    // The value has a usable type, but no logo position has the number 42, so it gives the same
    // warning as an unknown name.
    QTest::newRow("logo position out of range")
        << QVariantMap {{"companyLogoPosition", 42}} << QStringList {position};
    // Two bad entries in one map give one warning each, which shows that the first does not end
    // the processing.
    QTest::newRow("null entries") << QVariantMap {{"displayRIV", QVariant()},
                                                  {"pdfPointSize", QVariant()}}
                                  << QStringList {ignored("displayRIV"), ignored("pdfPointSize")};
}

void TestReportOptionsViewModel::applyIgnoresEntriesOfTheWrongType()
{
    QFETCH(QVariantMap, map);
    QFETCH(QStringList, warnings);
    // The expected warnings have to be registered before apply() runs, because they are emitted
    // during that call.
    for (const QString &warning : qAsConst(warnings))
        WarningGuard::expect(QtWarningMsg, QRegularExpression(warning));
    ReportOptionsViewModel vm;
    const QVariantMap defaults = vm.store();
    vm.apply(map);
    // Comparing the complete stored map shows that a refused entry keeps its default and that no
    // other setting is touched along the way.
    QCOMPARE(vm.store(), defaults);
}

// The five stored positions are judged together: they are taken over only if they form a
// permutation of 0 to 4, otherwise the whole order goes back to the default.
void TestReportOptionsViewModel::applyRepairsSectionOrders_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<bool>("repaired");
    // Takes doubles because numbers loaded from a JSON file arrive as doubles. The arguments
    // follow the section order used by positions().
    const auto orders = [](double a, double b, double c, double d, double e) {
        return QVariantMap {{"generalInfoOrder", a},
                            {"calibConfigOrder", b},
                            {"measuredValuesOrder", c},
                            {"screenshotsOrder", d},
                            {"assessmentsOrder", e}};
    };
    QTest::newRow("valid permutation")
        << orders(4, 3, 2, 1, 0) << Positions({4, 3, 2, 1, 0}) << false;
    QTest::newRow("duplicate positions")
        << orders(0, 0, 2, 3, 4) << Positions({0, 1, 2, 3, 4}) << true;
    // The five values are all different, so only the range check can find the fault: 7 lies beyond
    // the last position, 4.
    QTest::newRow("position out of range")
        << orders(1, 2, 3, 4, 7) << Positions({0, 1, 2, 3, 4}) << true;
    // Position 1 already belongs to the calibration and configuration section, so this single
    // valid number creates a duplicate, and the order as a whole is reset.
    QTest::newRow("one position alone breaking the order")
        << QVariantMap {{"screenshotsOrder", 1.0}} << Positions({0, 1, 2, 3, 4}) << true;
}

void TestReportOptionsViewModel::applyRepairsSectionOrders()
{
    QFETCH(QVariantMap, map);
    QFETCH(Positions, expected);
    QFETCH(bool, repaired);
    if (repaired) {
        WarningGuard::expect(QtWarningMsg,
                             "stored section order is not a "
                             "permutation; using the default");
    }
    ReportOptionsViewModel vm;
    // Without this, a repaired row could not be told apart from one in which apply() had left the
    // order alone, as both would show the default.
    vm.setAssessmentsOrder(2); // start from a non-default order: (0, 1, 3, 4, 2)
    vm.apply(map);
    QCOMPARE(positions(vm), expected);
}

void TestReportOptionsViewModel::csvCharactersStayAValidPair_data()
{
    QTest::addColumn<QString>("startSeparator");
    QTest::addColumn<QString>("startPoint");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("expectedSeparator");
    QTest::addColumn<QString>("expectedPoint");
    // A null string marks a setter that the row does not call.
    const QString none;
    // The character set last wins. The new comma separator collides with the comma decimal point,
    // which gives way and becomes ".".
    QTest::newRow("comma separator moves a comma decimal point")
        << QStringLiteral(";") << QStringLiteral(",") << QStringLiteral(",") << none
        << QStringLiteral(",") << QStringLiteral(".");
    // The opposite direction: the decimal point takes the comma and the separator gives way to
    // ";".
    QTest::newRow("comma decimal point moves a comma separator")
        << QStringLiteral(",") << QStringLiteral(".") << none << QStringLiteral(",")
        << QStringLiteral(";") << QStringLiteral(",");
    QTest::newRow("empty separator is ignored")
        << QStringLiteral(",") << QStringLiteral(".") << QStringLiteral("") << none
        << QStringLiteral(",") << QStringLiteral(".");
    // A quote encloses texts in a CSV file, so it cannot separate fields as well. The pair stays
    // as it was.
    QTest::newRow("quote as separator is ignored")
        << QStringLiteral(",") << QStringLiteral(".") << QStringLiteral("\"") << none
        << QStringLiteral(",") << QStringLiteral(".");
    // A digit as decimal point would make numbers unreadable; the comma set before is kept.
    QTest::newRow("digit as decimal point is ignored")
        << QStringLiteral(";") << QStringLiteral(",") << none << QStringLiteral("7")
        << QStringLiteral(";") << QStringLiteral(",");
}

void TestReportOptionsViewModel::csvCharactersStayAValidPair()
{
    QFETCH(QString, startSeparator);
    QFETCH(QString, startPoint);
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, expectedSeparator);
    QFETCH(QString, expectedPoint);
    ReportOptionsViewModel vm;
    vm.setCsvSeparatorChar(startSeparator);
    vm.setCsvDecimalPointChar(startPoint);
    // Confirms that the starting pair was taken over unchanged, so later differences come from the
    // one setter under test.
    QCOMPARE(vm.csvSeparatorChar(), startSeparator);
    QCOMPARE(vm.csvDecimalPointChar(), startPoint);
    // Tests for null and not for empty, so that an empty separator still reaches the setter.
    if (!separator.isNull()) {
        if (separator.isEmpty() || separator == QLatin1String("\""))
            WarningGuard::expect(QtWarningMsg, QRegularExpression("ignoring CSV separator"));
        vm.setCsvSeparatorChar(separator);
    }
    if (!decimalPoint.isNull()) {
        // at(0) needs a non-empty text; each row that sets a decimal point gives one character.
        if (decimalPoint.at(0).isDigit())
            WarningGuard::expect(QtWarningMsg, QRegularExpression("ignoring CSV decimal point"));
        vm.setCsvDecimalPointChar(decimalPoint);
    }
    QCOMPARE(vm.csvSeparatorChar(), expectedSeparator);
    QCOMPARE(vm.csvDecimalPointChar(), expectedPoint);
}

// Runs the private slots as tests. A slot whose name ends in _data is not a test itself but fills
// the table for the slot it is named after.
QTEST_MAIN(TestReportOptionsViewModel)
#include "tst_reportoptionsviewmodel.moc"
