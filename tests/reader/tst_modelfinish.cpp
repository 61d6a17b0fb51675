// The model's finish() step: the channels' presence flags and the linked, reduced settings.
#include "quantitykeys.h"
#include "reportmodel.h"
#include "warningguard.h"

#include <QStringList>
#include <QtTest>

using quillmere::ReportModel;
using quillmere::SeenFlag;

// Builds small report models by hand, calls finish() on them and compares what that step leaves
// behind: the presence flags of a channel, the settings and thresholds that remain, and the two
// notes on MV mode. One helper fills the value-seen flags before the call; the other turns the
// flags of the finished channel into names, so that a failed comparison can be read. The tests
// build their own models, so none depends on another having run. The metatype declaration lets a
// list of seen flags be a column of test data.
Q_DECLARE_METATYPE(QList<SeenFlag>)

namespace {

/// The names of the presence flags that are set.
QStringList presentQuantities(const DeviceInfo &device)
{
    // The order of this table is the order of the returned names. The expected lists are compared
    // element by element, so they must follow it too: RIV comes before V here, although the test
    // data name the RMS voltage first.
    const std::pair<bool DeviceInfo::*, const char *> flags[] = {
        {&DeviceInfo::hasAnyQIec, "QIec"},   {&DeviceInfo::hasAnyQPeak, "QPeak"},
        {&DeviceInfo::hasAnyQAvg, "QAvg"},   {&DeviceInfo::hasAnyQIecAvg, "QIecAvg"},
        {&DeviceInfo::hasAnyQMin, "QMin"},   {&DeviceInfo::hasAnyPDPeak, "PDPeak"},
        {&DeviceInfo::hasAnyPDAvg, "PDAvg"}, {&DeviceInfo::hasAnyRIV, "RIV"},
        {&DeviceInfo::hasAnyV, "V"},         {&DeviceInfo::hasAnyVPeak, "VPeak"},
        {&DeviceInfo::hasAnyVDC, "VDC"},
    };
    QStringList present;
    for (const auto &[flag, name] : flags) {
        if (device.*flag)
            present << QLatin1String(name);
    }
    return present;
}

// Stores the id both as the map key and inside the channel, and leaves finish() to the caller, who
// can still add settings, status or values to the model before it runs.
ReportModel modelWithChannel(int deviceId, const QList<SeenFlag> &seen)
{
    ReportModel model;
    DeviceInfo device;
    device.deviceId = deviceId;
    model.devices[deviceId] = device;
    model.valueSeen.touch(deviceId);
    for (const SeenFlag flag : seen)
        model.valueSeen.set(flag, deviceId);
    return model;
}

} // namespace

class TestModelFinish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void setsPresenceFlags_data();
    /// Guards against a flag computed from the wrong value-seen flag, or a Q_IEC without rate.
    void setsPresenceFlags();
    void linksSettingsOnlyWithMeasuredValues_data();
    void linksSettingsOnlyWithMeasuredValues();
    void notesMvModes();
};

void TestModelFinish::setsPresenceFlags_data()
{
    QTest::addColumn<QList<SeenFlag>>("seen");
    QTest::addColumn<QStringList>("present");

    QTest::newRow("nothing seen") << QList<SeenFlag>() << QStringList();
    // QIec needs two seen flags at once. This row sets both, and the next two rows take one away
    // in turn and expect an empty list.
    QTest::newRow("apparent charge with gross PD rate")
        << QList<SeenFlag> {SeenFlag::GrossPDRate, SeenFlag::ApparentCharge}
        << QStringList {QStringLiteral("QIec")};
    QTest::newRow("apparent charge without gross PD rate")
        << QList<SeenFlag> {SeenFlag::ApparentCharge} << QStringList();
    QTest::newRow("gross PD rate alone")
        << QList<SeenFlag> {SeenFlag::GrossPDRate} << QStringList();
    QTest::newRow("charges") << QList<SeenFlag> {SeenFlag::PeakCharge, SeenFlag::AverageCharge,
                                                 SeenFlag::ApparentAverageCharge,
                                                 SeenFlag::MinimumCharge}
                             << QStringList {QStringLiteral("QPeak"), QStringLiteral("QAvg"),
                                             QStringLiteral("QIecAvg"), QStringLiteral("QMin")};
    QTest::newRow("PD voltages") << QList<SeenFlag> {SeenFlag::PdPeakVoltage,
                                                     SeenFlag::PdAverageVoltage}
                                 << QStringList {QStringLiteral("PDPeak"), QStringLiteral("PDAvg")};
    QTest::newRow("voltages and RIV")
        << QList<SeenFlag> {SeenFlag::RmsVoltage, SeenFlag::PeakVoltage, SeenFlag::DcVoltage,
                            SeenFlag::Riv}
        << QStringList {QStringLiteral("RIV"), QStringLiteral("V"), QStringLiteral("VPeak"),
                        QStringLiteral("VDC")};
}

void TestModelFinish::setsPresenceFlags()
{
    QFETCH(QList<SeenFlag>, seen);
    QFETCH(QStringList, present);

    ReportModel model = modelWithChannel(4, seen);
    model.finish();
    // The map is read with at(), so a channel that finish() had removed would throw here instead
    // of being created anew with cleared flags.
    QCOMPARE(presentQuantities(model.devices.at(4)), present);
    QCOMPARE(model.deviceList().size(), 1);
    // The list must hand out the channel as it is after finish(), with the computed flags, not as
    // it was put in.
    QCOMPARE(model.deviceList().first(), model.devices.at(4));
}

void TestModelFinish::linksSettingsOnlyWithMeasuredValues_data()
{
    QTest::addColumn<bool>("withValues");
    QTest::newRow("with measured values") << true;
    QTest::newRow("without measured values") << false;
}

void TestModelFinish::linksSettingsOnlyWithMeasuredValues()
{
    QFETCH(bool, withValues);

    // Channel 1 gets the pair that makes a PD channel. Channel 2 is touched below but has no seen
    // flag set.
    ReportModel model = modelWithChannel(1, {SeenFlag::GrossPDRate, SeenFlag::ApparentCharge});
    model.devices[2].deviceId = 2;
    model.valueSeen.touch(2);
    model.statusHistory[0][1].iec60270ComplianceState = QStringLiteral("COMPLIANT");
    model.settingsHistory[0][1].pdThreshold = 1e-12;
    model.settingsHistory[0][2].pdThreshold = 2e-12;
    // Repeats the settings at 0 for channel 1.
    model.settingsHistory[3][1].pdThreshold = 1e-12;
    model.passFailThresholds[1].threshold = 5;
    model.passFailThresholds[2].threshold = 5;
    if (withValues) {
        // The value goes to time 0, channel 1, column 0. Nothing fills the column index and the
        // column count here, so both are set by hand to agree with that column.
        model.measuredValues.set(0, 1, 0, 1e-11);
        model.columnIndex.insert(QStringLiteral("apparentCharge"), 0);
        model.columnCount = 1;
    }
    model.finish();

    // Without measured values nothing is reduced or linked: times 0 and 3, both channels at time 0
    // and both equal thresholds are still there, and the status pointer is null.
    if (!withValues) {
        QCOMPARE(model.settingsHistory.size(), std::size_t(2));
        QCOMPARE(model.settingsHistory.at(0).size(), std::size_t(2));
        QVERIFY(!model.settingsHistory.at(0).at(1).status);
        QCOMPARE(model.passFailThresholds.size(), std::size_t(2));
        return;
    }
    // Channel 2 has neither PD nor RIV values; the repeated snapshot goes.
    QCOMPARE(model.settingsHistory.size(), std::size_t(1));
    const auto &snapshot = model.settingsHistory.at(0);
    QCOMPARE(snapshot.size(), std::size_t(1));
    QVERIFY(snapshot.count(1));
    // This compares addresses. The link points into the model's own status history, so it holds
    // only as long as that entry does.
    QCOMPARE(snapshot.at(1).status, &model.statusHistory.at(0).at(1));
    QCOMPARE(model.passFailThresholds.size(), std::size_t(1));
    QCOMPARE(model.columnKeys(), std::vector<QString> {QStringLiteral("apparentCharge")});
}

void TestModelFinish::notesMvModes()
{
    ReportModel model;
    model.settingsHistory[0][1].mvPdMode = true;
    model.finish();
    QVERIFY(model.hasSettingsWithMvMode);
    QVERIFY(!model.hasSettingsWithoutMvMode);
    // Default settings count as settings without MV mode. The second finish() on the same model
    // has to pick up the snapshot added since the first.
    model.settingsHistory[1][1] = quillmere::ChannelSettings();
    model.finish();
    QVERIFY(model.hasSettingsWithoutMvMode);

    // A model that is used again must not carry the notes of the previous report, so clear() has
    // to reset them along with the history.
    model.clear();
    QVERIFY(!model.hasSettingsWithMvMode);
    QVERIFY(!model.hasSettingsWithoutMvMode);
    QVERIFY(model.settingsHistory.empty());
}

QTEST_GUILESS_MAIN(TestModelFinish)
#include "tst_modelfinish.moc"
