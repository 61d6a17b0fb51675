// The report model: element content, time snapping, settings history and post-processing.
#include "readertestutils.h"
#include "warningguard.h"

#include <QtTest>

#include <cmath>

using readertest::convert;
using readertest::fixture;
using readertest::Outcome;
using Handler = ReportConverter::Handler;
using quillmere::SeenFlag;

namespace {

// Converts fixtures and small reports written on the spot, then reads the model back through the
// handler's accessors. The usual path is a Handler, one call of convert() that completes before it
// returns, and comparisons on the maps for values, settings, status, thresholds and screenshots.
// Most of these maps have a time as key, so the tests depend on how a timestamp is snapped to the
// reporting interval, and they look entries up with exactly the double that snapping gives. Nearly
// all tests use a new handler; the ones that use it twice also rely on the model being reset in
// between.
QString exact(double value)
{
    // Seventeen significant digits tell any two different doubles apart. QCOMPARE on the doubles
    // themselves is fuzzy and would take 3 * 0.3 for 0.9.
    return QString::number(value, 'g', 17);
}

// Looks up the column by name, then the cell by time, channel and column. An unknown name and a
// cell without a value both come back empty, so a test that must tell them apart has to look at
// the column index itself. The time has to be the snapped one.
std::optional<double> valueOf(const Handler &handler, double time, int deviceId,
                              const char *valueName)
{
    const auto column = handler.columnIndex().constFind(QLatin1String(valueName));
    if (column == handler.columnIndex().constEnd())
        return std::nullopt;
    return handler.measuredValues().value(time, deviceId, column.value());
}

// Builds the smallest report with a measured value: an RMS voltage of 7 for channel 1, without a
// sensor list. The attributes go into the pdMeasurement tag as they are; with none, the default
// interval of 0.3 applies.
QByteArray singleValueReport(const QByteArray &pdMeasurementAttributes, const QByteArray &timestamp)
{
    return "<report><pdMeasurement " + pdMeasurementAttributes + "><measuredData timestamp=\""
        + timestamp
        + "\"><dataForDevice deviceId=\"1\"><basicData><rmsVoltage>7</rmsVoltage></basicData>"
          "</dataForDevice></measuredData></pdMeasurement></report>";
}

} // namespace

class TestReportModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsFullReportModel();
    void readsThresholds();
    void readsStatusAndThreePard();
    void snapsTimestamps_data();
    void snapsTimestamps();
    void timestampCarriesOver();
    void nonNumericValueSetsFlagOnly();
    void settingsHistory();
    void devicesWithoutId();
    void customFields();
    /// Guards against non-finite times from an unusable reporting interval.
    void invalidReportingIntervalIsKept_data();
    void invalidReportingIntervalIsKept();
    /// Guards against non-finite timestamps entering the time maps.
    void nonFiniteTimestampIsRefused_data();
    void nonFiniteTimestampIsRefused();
    /// Guards against losing the first part of a screenshot that arrives in several chunks.
    void screenshotChunksAreAppended();
    /// Guards against keeping only the last piece of a text that the reader delivers in parts.
    void chunkedTextIsJoined();
    void nearlyEqual_data();
    void nearlyEqual();
    void linkSettings();
    void dropsRepeatedPassFailThresholds();
    void misplacedDeviceStatusIsNotRead();
    void modelIsResetBetweenConversions();
    void measuredValuesAreCompact();

private:
    QTemporaryDir m_dir;
};

void TestReportModel::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
}

void TestReportModel::readsFullReportModel()
{
    Handler handler;
    convert(handler, fixture("full.kvxml"));
    QCOMPARE(handler.errors(), QString());

    // Test information is optional in a report, so its presence is checked before it is
    // dereferenced.
    QVERIFY(handler.testInfo());
    const quillmere::TestInfo &info = *handler.testInfo();
    QCOMPARE(info.operatorName, QStringLiteral("J. Doe & Sons"));
    QCOMPARE(info.specimenNumberAndType, QStringLiteral("Cable A<B"));
    QCOMPARE(info.reportDate, std::optional<QDate>(QDate(2023, 4, 5)));
    QCOMPARE(info.testVoltage, std::optional<double>(12000));
    QVERIFY(info.testDuration);
    // 3725.25 seconds, or 1 h 2 min 5.25 s. The duration is held in whole microseconds, so the
    // fraction survives exactly.
    QCOMPARE(info.testDuration->microseconds(), qint64(3725250000));
    // The fields are keyed by their own numbers, 1 and 3, and not by position, so a gap in the
    // numbering stays a gap.
    QCOMPARE(int(info.customFields.size()), 2);
    QCOMPARE(info.customFields.at(1).label, QStringLiteral("A<B"));
    QCOMPARE(info.customFields.at(3).label, QStringLiteral("Room"));
    QCOMPARE(info.customFields.at(3).value, QStringLiteral("Lab 2"));

    QCOMPARE(int(handler.devices().size()), 2);
    QCOMPARE(handler.devices().at(3).name, QStringLiteral("Phase C"));
    QCOMPARE(handler.devices().at(1).serialNumber, QStringLiteral("SN1"));

    // Values: 0.14 snaps to 0, 0.45 to 0.6; a later value for the same cell replaces the first.
    QCOMPARE(int(handler.measuredValues().rowCount()), 2);
    QCOMPARE(valueOf(handler, 0, 3, "apparentCharge"), std::optional<double>(1.5e-12));
    QCOMPARE(valueOf(handler, 0, 3, "rmsFilterValue"), std::optional<double>(0.001));
    QCOMPARE(valueOf(handler, 0, 1, "peakCharge"), std::optional<double>(3e-12));
    QCOMPARE(valueOf(handler, 0.6, 3, "apparentCharge"), std::optional<double>(1.7e-12));
    // Channel 1 has no such value at this time. The cell is empty rather than 0, although the
    // column exists for channel 3.
    QCOMPARE(valueOf(handler, 0.6, 1, "apparentCharge"), std::nullopt);
    QCOMPARE(handler.columnIndex().value(QStringLiteral("apparentCharge")), 0);
    QCOMPARE(handler.columnIndex().value(QStringLiteral("grossPDRate")), 1);
    QCOMPARE(handler.columnIndex().size(), 7);

    const quillmere::ValueSeenFlags &seen = handler.valueSeen();
    // Seen flags are held per channel: the same flag is set for one channel and clear for the
    // other.
    QVERIFY(seen.seen(SeenFlag::GrossPDRate, 3));
    QVERIFY(seen.seen(SeenFlag::Riv, 3));
    QVERIFY(!seen.seen(SeenFlag::Riv, 1));
    QVERIFY(seen.seen(SeenFlag::DcVoltage, 1));
    QVERIFY(!seen.seen(SeenFlag::GrossPDRate, 1));

    // Settings after post-processing: channel 1 has no PD pair and no RIV data and is dropped.
    QCOMPARE(int(handler.settingsHistory().size()), 1);
    const auto &snapshot = handler.settingsHistory().at(0);
    QCOMPARE(int(snapshot.size()), 1);
    const quillmere::ChannelSettings &s = snapshot.at(3);
    QCOMPARE(s.pdThreshold, 1e-12);
    QCOMPARE(s.pdFilterPreset, QStringLiteral("IEC"));
    QCOMPARE(s.pdInputDividerFactor, 2.5);
    QCOMPARE(s.rivDividerFactor, 1.5);
    QCOMPARE(s.mvPdMode, std::optional<bool>(true));
    QVERIFY(s.isGating);
    // The filter settings are either in the frequency or in the time domain, so the accessor's
    // result is tested before it is used.
    QVERIFY(s.freqDomain());
    QCOMPARE(s.freqDomain()->centerFrequency, 300000.0);
    QCOMPARE(s.freqDomain()->bandwidth, 200000.0);
    QVERIFY(s.freqDomain()->backTransformed);
    QVERIFY(s.freqDomain()->threeBand);
    QCOMPARE(s.freqDomain()->threeBand->auxIFrequency, 100000.0);
    QCOMPARE(s.freqDomain()->threeBand->auxIIFrequency, 900000.0);
    // RIV data seen and no RIV settings: taken from the PD filter.
    QVERIFY(s.riv);
    QCOMPARE(s.riv->frequency, 300000.0);
    QCOMPARE(s.riv->bandwidth, 200000.0);
    // The status inside measuredData at the same time replaced the sensor list's one.
    QVERIFY(s.status);
    QCOMPARE(s.status->iec60270ComplianceState, QStringLiteral("violated"));

    // Screenshots: the one in screenshots has its type; the direct one has no type and channel.
    const auto &shots = handler.screenshots();
    QCOMPARE(int(shots.size()), 2);
    // The images are nested by time, type and channel. On the inner levels value() gives an empty
    // image for a missing key, so a wrong key shows up as a failed comparison.
    QCOMPARE(shots.at(0.3).value(QStringLiteral("prpd")).value(3),
             QByteArray("\x89PNG\r\n\x1a\nfirst-screenshot-bytes"));
    QCOMPARE(shots.at(0.6).value(QString()).value(-1), QByteArray("second"));
}

void TestReportModel::readsThresholds()
{
    Handler handler;
    convert(handler, fixture("full.kvxml"));
    // A threshold that the report leaves out holds this marker, which keeps it apart from one that
    // is given as 0.
    const double notSet = quillmere::thresholdNotSet;

    const auto &passFail = handler.passFailThresholds();
    QCOMPARE(int(passFail.size()), 2);
    QCOMPARE(passFail.at(1).threshold, 1e-10);
    QCOMPARE(passFail.at(1).mVThreshold, 0.002);
    QCOMPARE(passFail.at(1).voltageThreshold, notSet);
    QCOMPARE(passFail.at(2).threshold, notSet);
    QCOMPARE(passFail.at(2).voltageThreshold, 20000.0);

    const auto &incExt = handler.incExtThresholds();
    QCOMPARE(int(incExt.size()), 2);
    // The inner key is the time. Thresholds from outside the measured data are stored at time 0.
    QCOMPARE(incExt.at(1).at(0).threshold, 5e-11);
    // measuredData stores its thresholds with its own, unrounded time.
    QCOMPARE(incExt.at(1).at(0.14).mVThreshold, 0.5);
    QCOMPARE(incExt.at(1).at(0.14).threshold, notSet);
    QCOMPARE(incExt.at(2).at(0).lockInVoltage, 700.0);
}

void TestReportModel::readsStatusAndThreePard()
{
    Handler handler;
    // The fixture leaves no status behind. The same handler then converts a second report, so
    // whatever status is found below comes from that one.
    convert(handler, fixture("nested-same-kind.kvxml"));
    QVERIFY(handler.statusHistory().empty());

    // The report probes how numbered names are sorted in: status attributes with the numbers 1 to
    // 3, voltages with the numbers 0, 1 and 2, and one voltage without a number.
    const QString path = readertest::writeReport(
        m_dir,
        "<report><pdMeasurement><sensorList><device><deviceId>3</deviceId>"
        "<deviceStatus iec60270ComplianceState=\"ok\" ieeeC57113ComplianceState=\"bad\" "
        "passFailStatus1=\"pass\" passFailStatus2=\"fail\" passFailStatus3=\"x\" "
        "inceptionExtinctionStatus2=\"none\">"
        "<inceptionVoltage1>5000</inceptionVoltage1><extinctionVoltage>4000</extinctionVoltage>"
        "<lockInVoltage0>4500</lockInVoltage0><inceptionVoltage2>6000</inceptionVoltage2>"
        "</deviceStatus></device></sensorList>"
        "<threePardSettings enabled=\"true\" timestamp=\"1.5\"><backTransformed>true"
        "</backTransformed><channelsInvolved center=\"2\" right=\"5\" left=\"4\">x"
        "</channelsInvolved><channelsInvolved center=\"9\"/></threePardSettings>"
        "</pdMeasurement></report>");
    convert(handler, path);
    QCOMPARE(handler.errors(), QString());
    // A status inside the sensor list belongs to no measurement and is stored at time 0 for its
    // channel.
    const quillmere::DeviceStatus &status = handler.statusHistory().at(0).at(3);
    QCOMPARE(status.iec60270ComplianceState, QStringLiteral("ok"));
    QCOMPARE(status.ieeeC57113ComplianceState, QStringLiteral("bad"));
    // The attribute with number 3 is left out: of "pass", "fail" and "x" two entries remain, under
    // 1 and 2.
    QCOMPARE(int(status.passFailStatus.size()), 2);
    QCOMPARE(status.passFailStatus.at(2), QStringLiteral("fail"));
    QCOMPARE(status.inceptionExtinctionStatus.at(2), QStringLiteral("none"));
    QCOMPARE(status.inceptionVoltage.at(1), 5000.0);
    QCOMPARE(status.inceptionVoltage.at(2), 6000.0);
    // A name without a number counts as number 1, and so does number 0 on the next line. A report
    // that used several of these spellings for one quantity would address the same entry.
    QCOMPARE(status.extinctionVoltage.at(1), 4000.0);
    QCOMPARE(status.lockInVoltage.at(1), 4500.0);

    const quillmere::ThreePardSettings &threePard = handler.threePardHistory().at(1.5);
    QVERIFY(threePard.enabled);
    QVERIFY(threePard.backTransformed);
    // The channels do not come in the order of the attributes, which name the right one before the
    // left. The second element has a center of 9 but no text, and adds nothing.
    QCOMPARE(threePard.channelsInvolved, (std::vector<int> {2, 4, 5}));
}

void TestReportModel::snapsTimestamps_data()
{
    QTest::addColumn<QByteArray>("timestamp");
    QTest::addColumn<double>("time");
    // The time is divided by the interval of 0.3, rounded and multiplied again: 0.14 / 0.3 is
    // about 0.47 and gives 0, while 0.15 / 0.3 is 0.5 and gives one interval.
    QTest::newRow("0.14 rounds down") << QByteArray("0.14") << 0.0;
    QTest::newRow("half interval rounds up") << QByteArray("0.15") << 0.3;
    QTest::newRow("0.44 rounds down") << QByteArray("0.44") << 0.3;
    QTest::newRow("0.45 rounds up") << QByteArray("0.45") << 0.6;
    // 1.0 / 0.3 is about 3.33 and rounds to 3. The expected time is written as a product because 3
    // * 0.3 in doubles is slightly less than 0.9.
    QTest::newRow("1.0 lands on three intervals") << QByteArray("1.0") << 3 * 0.3;
    QTest::newRow("text reads as zero") << QByteArray("soon") << 0.0;
}

void TestReportModel::snapsTimestamps()
{
    QFETCH(QByteArray, timestamp);
    QFETCH(double, time);
    Handler handler;
    convert(handler, readertest::writeReport(m_dir, singleValueReport("", timestamp)));
    QCOMPARE(int(handler.measuredValues().rowCount()), 1);
    // Compared as text, because the snapped time is a map key: a difference in the last bit would
    // make a lookup miss.
    QCOMPARE(exact(handler.measuredValues().rows().begin()->first), exact(time));
    QCOMPARE(handler.errors(), QString());
    // Confirms that the two doubles really differ, so that this row can tell multiplying by the
    // interval from rounding to a decimal number.
    if (timestamp == "1.0")
        QVERIFY(handler.measuredValues().rows().begin()->first != 0.9);
}

void TestReportModel::timestampCarriesOver()
{
    Handler handler;
    convert(handler, fixture("timestamp-carryover.kvxml"));
    QCOMPARE(valueOf(handler, 3, 1, "apparentCharge"), std::optional<double>(1));
    QCOMPARE(valueOf(handler, 3, 2, "apparentCharge"), std::optional<double>(2));
    // The measuredData without a timestamp stays at the last time read.
    QCOMPARE(valueOf(handler, 6, 1, "apparentCharge"), std::optional<double>(4));
    // An element without its own timestamp adds no row. Its values join the row of time 6.
    QCOMPARE(int(handler.measuredValues().rowCount()), 2);
    // Status snapshots follow the same current time: channel 1 has one at 3 and another at 6.
    QCOMPARE(handler.statusHistory().at(3).at(1).iec60270ComplianceState, QStringLiteral("a"));
    QCOMPARE(handler.statusHistory().at(6).at(1).iec60270ComplianceState, QStringLiteral("b"));
}

void TestReportModel::nonNumericValueSetsFlagOnly()
{
    Handler handler;
    convert(handler, fixture("timestamp-carryover.kvxml"));
    // The flag records that the element occurred, while a column is created for a number. Code
    // that sees the flag set can therefore not count on a value or even on a column, and the
    // unreadable text is not reported as an error.
    QVERIFY(handler.valueSeen().seen(SeenFlag::PeakCharge, 2));
    QVERIFY(!handler.columnIndex().contains(QStringLiteral("peakCharge")));
    QCOMPARE(handler.errors(), QString());
}

void TestReportModel::settingsHistory()
{
    Handler handler;
    convert(handler, fixture("settings-history.kvxml"));
    const auto &history = handler.settingsHistory();
    // The keys are 0, 0.3 and 0.6. The lookups below work with plain literals because one and two
    // times 0.3 give exactly these doubles; at three intervals the literal 0.9 would miss.
    QCOMPARE(int(history.size()), 3);

    // centerFrequency after RIVFrequency also sets the RIV frequency; the left AUX frequency
    // before tbandFilter is lost.
    const quillmere::ChannelSettings &one = history.at(0).at(1);
    // The order of the elements matters here: a center frequency read once RIV settings exist is
    // written to both filters, so the RIV frequency ends at 333000 as well.
    QCOMPARE(one.freqDomain()->centerFrequency, 333000.0);
    QVERIFY(one.riv);
    QCOMPARE(one.riv->frequency, 333000.0);
    QCOMPARE(one.riv->bandwidth, 9000.0);
    QVERIFY(one.freqDomain()->threeBand);
    QCOMPARE(one.freqDomain()->threeBand->auxIFrequency, 1.0);
    QCOMPARE(one.freqDomain()->threeBand->auxIIFrequency, 8000000.0);
    QCOMPARE(one.pdFilterPreset, QStringLiteral("NONE"));

    // centerFrequency before RIVFrequency leaves the RIV frequency alone.
    const quillmere::ChannelSettings &two = history.at(0.3).at(2);
    QCOMPARE(two.freqDomain()->centerFrequency, 444000.0);
    // The same elements in the other order: the RIV frequency came last and keeps its own 700000
    // beside the center frequency of 444000.
    QCOMPARE(two.riv->frequency, 700000.0);
    QCOMPARE(two.freqDomain()->threeBand->auxIFrequency, 42.0);

    // Time domain ("Time" is not "frequency"), and 3FREQ settings with it are an error.
    const quillmere::ChannelSettings &three = history.at(0.3).at(3);
    QVERIFY(three.timeDomain());
    QCOMPARE(three.timeDomain()->triggerPosition, 0.0000001);
    QCOMPARE(three.timeDomain()->interval, 0.00000014);
    // Counting the message, rather than searching for it, also fails if the same settings are
    // reported twice.
    QCOMPARE(handler.errors().count(
                 QLatin1String("invalid filter settings contained in report: 3FREQ settings with "
                               "time-domain integration!<br/>")),
             1);

    // Two settings whose times snap together: the second starts from the defaults.
    const quillmere::ChannelSettings &four = history.at(0.3).at(4);
    // The later settings replace the earlier ones at this key and are not merged with them: a
    // threshold of 0, no preset and no RIV settings show that nothing was carried over.
    QCOMPARE(four.pdThreshold, 0.0);
    QCOMPARE(four.pdFilterPreset, QStringLiteral("NONE"));
    QVERIFY(!four.riv);
    QCOMPARE(four.freqDomain()->bandwidth, 150000.0);

    // RIVBandwidth creates the RIV settings; a later bandwidth follows into them. "TRUE" is
    // not "true".
    const quillmere::ChannelSettings &five = history.at(0.6).at(5);
    QCOMPARE(five.riv->frequency, 1000000.0);
    // The RIV bandwidth given first is overwritten by the later PD bandwidth, just as a later
    // center frequency overwrites the RIV frequency.
    QCOMPARE(five.riv->bandwidth, 100000.0);
    QVERIFY(!five.freqDomain()->threeBand);
}

void TestReportModel::devicesWithoutId()
{
    Handler handler;
    convert(handler, fixture("devices-without-id.kvxml"));
    const auto &devices = handler.devices();
    // Channels without an id share the key -1, so the later one replaces the earlier. Name and
    // serial number both come from the second, which shows that the two are not mixed.
    QCOMPARE(int(devices.size()), 2);
    QCOMPARE(devices.at(-1).name, QStringLiteral("second unnamed"));
    QCOMPARE(devices.at(-1).serialNumber, QStringLiteral("S2"));
    QCOMPARE(devices.at(-1).deviceId, -1);
    QCOMPARE(devices.at(7).name, QStringLiteral("seven"));
}

void TestReportModel::customFields()
{
    Handler handler;
    convert(handler, fixture("custom-fields.kvxml"));
    const quillmere::TestInfo &info = *handler.testInfo();
    QCOMPARE(int(info.customFields.size()), 3);
    QCOMPARE(info.customFields.at(12).label, QStringLiteral("Custom field 12"));
    QCOMPARE(info.customFields.at(3).label, QStringLiteral("A<B"));
    const QString errors = handler.errors();
    // The messages begin with a position in the file. The searched text starts after it, so the
    // test does not depend on where the fixture has its lines.
    QVERIFY(errors.contains(QLatin1String("): invalid value \"no number\"<br/>")));
    QVERIFY(errors.contains(QLatin1String("): invalid value \"bad\"<br/>")));
    // A test voltage that is no number is 0 and reported.
    QVERIFY(errors.contains(QLatin1String("): invalid value \"high\"<br/>")));
    // An unreadable voltage is stored as 0 and not left empty, so having a value does not prove
    // that the report gave a valid one.
    QCOMPARE(info.testVoltage, std::optional<double>(0));
    // One error for each of the three bad values above, and none besides.
    QCOMPARE(errors.count(QLatin1String("ERROR at (")), 3);
}

void TestReportModel::invalidReportingIntervalIsKept_data()
{
    QTest::addColumn<QByteArray>("interval");
    QTest::addColumn<double>("expectedInterval");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("error");
    // The timestamp is 0.45 in these rows. With an interval of 0.5 it is 0.9 intervals, rounds to
    // 1 and becomes 0.5; with the kept 0.3 it is 1.5 intervals, rounds to 2 and becomes 0.6.
    QTest::newRow("valid interval is used") << QByteArray("0.5") << 0.5 << 0.5 << false;
    // Snapping divides by the interval, so a 0 taken over from the report would give times that
    // are not finite.
    QTest::newRow("zero") << QByteArray("0") << 0.3 << 0.6 << true;
    QTest::newRow("negative") << QByteArray("-0.3") << 0.3 << 0.6 << true;
    QTest::newRow("not a number") << QByteArray("fast") << 0.3 << 0.6 << true;
    // Qt parses "nan" and "inf" as doubles successfully. Checking that the conversion worked is
    // not enough; the result has to be finite and positive as well.
    QTest::newRow("nan") << QByteArray("nan") << 0.3 << 0.6 << true;
    QTest::newRow("infinite") << QByteArray("inf") << 0.3 << 0.6 << true;
}

void TestReportModel::invalidReportingIntervalIsKept()
{
    QFETCH(QByteArray, interval);
    QFETCH(double, expectedInterval);
    QFETCH(double, time);
    QFETCH(bool, error);
    Handler handler;
    convert(handler,
            readertest::writeReport(
                m_dir, singleValueReport("reportingInterval=\"" + interval + "\"", "0.45")));
    QCOMPARE(handler.reportingInterval(), expectedInterval);
    QCOMPARE(exact(handler.measuredValues().rows().begin()->first), exact(time));
    const QString message
        = QStringLiteral(
              "): invalid reporting interval \"%1\"; the previous interval is kept.<br/>")
              .arg(QString::fromLatin1(interval));
    // Comparing with the expected flag also covers the valid row, where the message must be
    // absent.
    QCOMPARE(handler.errors().contains(message), error);
}

void TestReportModel::nonFiniteTimestampIsRefused_data()
{
    QTest::addColumn<QByteArray>("timestamp");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("infinite") << QByteArray("inf");
    // This one is a finite double, but 1.7e308 / 0.3 exceeds the largest double, about 1.8e308,
    // and becomes infinite. The check therefore has to cover the snapped time and not just the
    // parsed one.
    QTest::newRow("snap overflows") << QByteArray("1.7e308");
}

void TestReportModel::nonFiniteTimestampIsRefused()
{
    QFETCH(QByteArray, timestamp);
    // The outer element sets the time to 0.6 before the inner one and the screenshot offer the bad
    // timestamp, so there is a last good time to fall back on.
    const QByteArray xml = "<report><pdMeasurement><measuredData timestamp=\"0.6\">"
                           "<dataForDevice deviceId=\"1\" timestamp=\""
        + timestamp
        + "\"><basicData><rmsVoltage>7</rmsVoltage></basicData></dataForDevice>"
          "</measuredData>"
          "<screenshot timestamp=\""
        + timestamp + "\"><embeddedFile>c2Vjb25k</embeddedFile></screenshot>"
        + "</pdMeasurement></report>";
    Handler handler;
    convert(handler, readertest::writeReport(m_dir, xml));
    QCOMPARE(int(handler.measuredValues().rowCount()), 1);
    // The value is kept and filed under 0.6. Refusing the timestamp must not lose the measurement.
    QCOMPARE(exact(handler.measuredValues().rows().begin()->first), exact(0.6));
    QCOMPARE(int(handler.screenshots().size()), 1);
    // NaN compares false with every number, which breaks the ordering a map needs: it would count
    // as equal to whatever key it meets.
    QVERIFY(std::isfinite(handler.screenshots().begin()->first));
    QVERIFY(handler.errors().contains(
        QStringLiteral("): invalid value \"%1\"<br/>").arg(QString::fromLatin1(timestamp))));
}

void TestReportModel::screenshotChunksAreAppended()
{
    Handler handler;
    convert(handler, fixture("chunked-screenshot.kvxml"));
    QCOMPARE(handler.errors(), QString());
    const auto &shots = handler.screenshots();
    QCOMPARE(int(shots.size()), 2);
    // The whole image is compared, so a missing first chunk, a lost middle one or a wrong order
    // would each fail.
    QCOMPARE(shots.at(1.2).value(QStringLiteral("scope")).value(4),
             QByteArray("\x89PNG\r\n\x1a\nchunked-image-payload!"));
    // A new embeddedFile element replaces an older image with the same keys.
    QCOMPARE(shots.at(2.4).value(QStringLiteral("scope")).value(4), QByteArray("second"));
}

void TestReportModel::chunkedTextIsJoined()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("chunked-text.kvxml"));
    QCOMPARE(handler.errors(), QString());
    QCOMPARE(handler.testInfo()->operatorName, QStringLiteral("Smith & Sons"));
    QCOMPARE(handler.testInfo()->customFields.at(2).value, QStringLiteral("part one, part two"));
    QCOMPARE(handler.devices().at(2).name, QStringLiteral("Phase B"));
    // The channels of one channelsInvolved element are added once, however its text arrives.
    QCOMPARE(handler.threePardHistory().at(0).channelsInvolved, (std::vector<int> {1, 2}));
    // The model holds the plain character, and the page escapes it again when the text is written
    // out.
    QVERIFY(outcome.html.contains(QLatin1String("<td>Smith &amp; Sons</td>")));
}

void TestReportModel::nearlyEqual_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    // The tolerance is relative. A difference of 0.05 percent is still equal, while the next two
    // rows differ by about 0.1 percent and are not.
    QTest::newRow("1000 and 1000.5") << 1000.0 << 1000.5 << true;
    QTest::newRow("1000 and 1001") << 1000.0 << 1001.0 << false;
    QTest::newRow("999 and 1000") << 999.0 << 1000.0 << false;
    QTest::newRow("identical") << 250000.0 << 250000.0 << true;
    QTest::newRow("both zero") << 0.0 << 0.0 << true;
    // A relative tolerance around 0 has no width, so 0 equals nothing but 0, however small the
    // other value is.
    QTest::newRow("zero and tiny") << 0.0 << 1e-20 << false;
    QTest::newRow("tiny relative difference") << 1e-12 << 1.00001e-12 << true;
    // These differ by 0.002 percent, far within the tolerance, yet 10000 separates two bands and
    // makes them unequal. The next row crosses 1000000, which is no such limit, and stays equal.
    QTest::newRow("different prefix band") << 9999.9 << 10000.1 << false;
    QTest::newRow("same prefix band") << 999999.0 << 1000001.0 << true;
}

void TestReportModel::nearlyEqual()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(Handler::nearlyEqual(a, b), equal);
    // The comparison must not depend on which value comes first, so each pair is checked both ways
    // round.
    QCOMPARE(Handler::nearlyEqual(b, a), equal);
}

void TestReportModel::linkSettings()
{
    Handler handler;
    convert(handler, fixture("link-settings.kvxml"));
    const auto &history = handler.settingsHistory();

    // Channel 2 (apparentCharge only) lost every snapshot; time 3 repeated time 0 for channel 3
    // (1000 and 1000.5 are near-equal) and became empty.
    QCOMPARE(int(history.size()), 2);
    QCOMPARE(int(history.at(0).size()), 2);
    QVERIFY(history.at(0).count(1));
    QVERIFY(history.at(0).count(3));
    QCOMPARE(int(history.at(6).size()), 1);
    // 1001 differs from the earlier 1000 by more than the tolerance, so this snapshot is a real
    // change and stays.
    QCOMPARE(history.at(6).at(3).pdThreshold, 1001.0);

    // RIV only: kept, RIV settings from its PD filter, no status link.
    const quillmere::ChannelSettings &riv = history.at(0).at(1);
    QCOMPARE(riv.riv->frequency, 600000.0);
    QCOMPARE(riv.riv->bandwidth, 9000.0);
    // The status link can be null even after post-processing, so code that uses it has to check
    // the pointer.
    QVERIFY(!riv.status);

    // PD: status linked forwards (the first status at or after the snapshot), 3PARD applied
    // from the later 3PARD settings that involve the channel.
    const quillmere::ChannelSettings &pd = history.at(0).at(3);
    QVERIFY(pd.status);
    QCOMPARE(pd.status->iec60270ComplianceState, QStringLiteral("late"));
    QVERIFY(pd.freqDomain()->threePardBackTransformed);
    // Time 6 has no later status: linked backwards to the latest one.
    QVERIFY(history.at(6).at(3).status);
    // Applying the 3PARD settings to channel 3 must leave the other channel in the same snapshot
    // alone.
    QVERIFY(!riv.freqDomain()->threePardBackTransformed);
}

void TestReportModel::dropsRepeatedPassFailThresholds()
{
    Handler handler;
    convert(handler, fixture("passfail-duplicates.kvxml"));
    const auto &passFail = handler.passFailThresholds();
    // The entries left are 1 and 3: dropping one does not renumber those after it, so the keys can
    // have gaps and are no positions.
    QCOMPARE(int(passFail.size()), 2);
    QCOMPARE(passFail.at(1).threshold, 1e-10);
    QCOMPARE(passFail.at(1).voltageThreshold, 1000.0);
    QCOMPARE(passFail.at(3).threshold, 2e-10);
}

void TestReportModel::misplacedDeviceStatusIsNotRead()
{
    Handler handler;
    convert(handler, fixture("misplaced-devicestatus.kvxml"));
    QCOMPARE(handler.errors().count(QLatin1String("ERROR at (")), 1);
    // The messages are HTML, so the element's brackets appear escaped in them.
    QVERIFY(handler.errors().contains(QLatin1String("<code>&lt;deviceStatus&gt;</code> element")));
    QVERIFY(handler.statusHistory().empty());
}

void TestReportModel::modelIsResetBetweenConversions()
{
    Handler handler;
    convert(handler, fixture("full.kvxml"));
    QVERIFY(!handler.devices().empty());
    // This report brings no content of its own, so whatever the model still held after it would be
    // left from the first conversion.
    convert(handler, fixture("root-only.kvxml"));
    QVERIFY(!handler.testInfo());
    QVERIFY(handler.devices().empty());
    QVERIFY(handler.measuredValues().isEmpty());
    QVERIFY(handler.screenshots().empty());
    QVERIFY(handler.columnIndex().isEmpty());
    QVERIFY(handler.passFailThresholds().empty());
    // The interval must return to its default of 0.3, since it decides how the timestamps of the
    // next report are snapped.
    QCOMPARE(handler.reportingInterval(), 0.3);
    // The first report did set this flag for channel 3, so finding it clear proves a reset.
    QVERIFY(!handler.valueSeen().seen(SeenFlag::Riv, 3));
}

void TestReportModel::measuredValuesAreCompact()
{
    // Four channels, sixteen value names, many rows.
    static const char *const names[] = {"apparentCharge",
                                        "rmsVoltage",
                                        "peakVoltage",
                                        "voltageFrequency",
                                        "grossPDRate",
                                        "iecPDRate",
                                        "peakCharge",
                                        "quadraticRate",
                                        "averageCharge",
                                        "apparentAverageCharge",
                                        "minimumCharge",
                                        "averageDischargePower",
                                        "averageDischargeCurrent",
                                        "pdPeakVoltage",
                                        "pdAverageVoltage",
                                        "dcVoltage"};
    QByteArray xml = "<report><pdMeasurement>";
    const int rows = 2000;
    for (int row = 0; row < rows; ++row) {
        // Written with 17 digits, so the reader gets the same double that was computed here.
        xml += "<measuredData timestamp=\"" + QByteArray::number(row * 0.3, 'g', 17) + "\">";
        for (int channel = 1; channel <= 4; ++channel) {
            xml += "<dataForDevice deviceId=\"" + QByteArray::number(channel) + "\"><basicData>";
            for (const char *name : names) {
                // The value is the row plus the channel, so a value filed under a neighbouring row
                // or channel would be noticed.
                xml += QByteArray("<") + name + ">" + QByteArray::number(row + channel) + "</"
                    + name + ">";
            }
            xml += "</basicData></dataForDevice>";
        }
        xml += "</measuredData>";
    }
    xml += "</pdMeasurement></report>";
    Handler handler;
    convert(handler, readertest::writeReport(m_dir, xml, QStringLiteral("big.kvxml")));
    const quillmere::MeasuredValues &values = handler.measuredValues();
    QCOMPARE(int(values.rowCount()), rows);
    // 2000 rows of 4 channels with 16 names make 128000 values, none of them merged or lost.
    QCOMPARE(int(values.valueCount()), rows * 4 * 16);
    const double bytesPerValue = double(values.estimatedBytes()) / double(values.valueCount());
    // A double alone takes 8 bytes. The limit leaves less than another 8 per value for keys and
    // bookkeeping, so a map node for each value would not fit; at 128000 values it comes to about
    // 2 MB.
    QVERIFY2(bytesPerValue < 16, qPrintable(QString::number(bytesPerValue)));
    // The last row and the last channel: 1999 + 4 is 2003. The time is the same product as in the
    // report, so it meets the stored key.
    QCOMPARE(valueOf(handler, 1999 * 0.3, 4, "dcVoltage"), std::optional<double>(2003));
}

QTEST_GUILESS_MAIN(TestReportModel)
#include "tst_reportmodel.moc"
