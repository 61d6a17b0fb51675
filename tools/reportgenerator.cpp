// Writes realistic, reproducible partial-discharge report files (.kvxml) of any size.
//
// The simulated test raises the voltage in five steps to the test voltage, holds it and lowers it
// again; each channel starts to discharge at its inception voltage and stops below its extinction
// voltage, so the report has inception/extinction results, pass/fail results and settings that
// change during the test. Everything follows from the seed alone.
#include "reportgenerator.h"
#include "randomsource.h"
#include "reportsink.h"
#include "screenshotpainter.h"

#include <QDate>
#include <QStringList>

#include <cmath>

namespace {

// Plans a whole test from the seed at construction, then streams it as XML through a ReportSink.
// The constructor corrects the options and fixes the test data, channels, screenshots and rows
// where settings change. Both write() and measureSize() run writeReport(), which restores the
// planned channels, writes the header parts, then the rows in time order, then the screenshots.
// The channels carry the running state: each row updates their discharge state, highest hold
// charge and measured voltages, and later status blocks read these. Rows must therefore be written
// once each and in ascending order.
constexpr double pdVoltagePerCharge = 1e9; // PD voltage of the millivolt channel: q / 1 nF
// Shared by the voltage curve, the collection of the hold charge and the detection of the descent.
// Changing either value moves all three together.
constexpr double holdStart = 0.4; // fractions of the test duration
constexpr double holdEnd = 0.85;
constexpr int base64LineLength = 76;

// Takes a zero-based index. Index 5 gives the last fixed name and index 6 gives "Channel 7",
// matching the one-based ids.
QString channelName(int index)
{
    static const char *const names[] = {"Bushing L1", "Bushing L2",       "Bushing L3",
                                        "Neutral N",  "Tank wall sensor", "Cable sealing end"};
    // The limit must equal the number of entries in names.
    if (index < 6)
        return QString::fromLatin1(names[index]);
    return QStringLiteral("Channel %1").arg(index + 1);
}

// Uses one draw from the random source. The list must not be empty, since index 0 is read even
// then.
QString pick(RandomSource &random, std::initializer_list<const char *> texts)
{
    const int index = random.below(int(texts.size()));
    // The texts include accented letters, so they are decoded as UTF-8, not Latin-1.
    return QString::fromUtf8(*(texts.begin() + index));
}

} // namespace

// Corrects the options before plan() runs, because the planning and row code divide by the channel
// count and access the first and last channel without checking.
ReportGenerator::ReportGenerator(const ReportGeneratorOptions &options) : m_options(options)
{
    m_options.channels = qMax(1, m_options.channels);
    m_options.rows = qMax(1, m_options.rows);
    m_options.screenshots = qMax(0, m_options.screenshots);
    // The negated comparison also catches NaN; an infinite interval is replaced by the same 0.3
    // seconds.
    if (!(m_options.interval > 0) || !std::isfinite(m_options.interval))
        m_options.interval = 0.3;
    plan();
}

// planScreenshots() picks from this list by position, so reordering or inserting entries changes
// the files a given seed produces. The system overview is absent because it belongs to no channel.
QStringList ReportGenerator::channelScreenshotTypes()
{
    return {QStringLiteral("prpd"),    QStringLiteral("scope"),          QStringLiteral("meters"),
            QStringLiteral("H(Q)"),    QStringLiteral("tfreq"),          QStringLiteral("Q(V)"),
            QStringLiteral("fft"),     QStringLiteral("trend"),          QStringLiteral("ellipse"),
            QStringLiteral("tpard"),   QStringLiteral("pdLocalization"), QStringLiteral("dc"),
            QStringLiteral("dcCount"), QStringLiteral("meter")};
}

// Draws the test data in a fixed order from one random stream. An extra draw anywhere here changes
// every value drawn after it, and so the report for each seed.
void ReportGenerator::plan()
{
    // Planning, screenshots and rows each get their own stream through a different multiplier and
    // offset; with seed 0 they start at 17, 5 and 3. Asking for more screenshots therefore leaves
    // the measured values as they were.
    RandomSource random(m_options.seed * 0x2545F4914F6CDD1Dull + 17);
    static const double voltages[] = {12000, 24000, 36000, 72500};
    m_testVoltage = voltages[random.below(4)];
    // Adds 0 to 599 days to the base date, so the date is reproducible and does not depend on the
    // clock.
    m_reportDate = QDate(2024, 1, 8).addDays(random.below(600)).toString(Qt::ISODate);
    m_operator = pick(random, {"J. Lindqvist", "M. Okafor", "S. Brandt", "A. Moreau", "K. Tanaka"});
    m_customer = pick(random,
                      {"Hoffmann & Partner Energietechnik GmbH", "Northgrid Utilities Ltd.",
                       "Société Électrique du Rhône", "Baltic Transformer Works"});
    // Needs the report date first, since the order number begins with its year: a 2024 date gives
    // PO-2024- followed by a number from 1000 to 9999.
    m_orderNumber
        = QStringLiteral("PO-%1-%2").arg(m_reportDate.left(4)).arg(1000 + random.below(9000));
    m_specimen = pick(random,
                      {"Power transformer 40 MVA, SN 2210-447", "Dry-type transformer 2.5 MVA",
                       "HV cable joint, 127/220 kV", "GIS bay section B2"});
    planChannels(random);
    planScreenshots();

    m_changeRows.clear();
    // Position in this list decides which channel changes, so entries are added only when that
    // channel exists. With 12 rows and three channels the changes fall on rows 4, 6 and 8. Shorter
    // reports have none.
    if (m_options.rows >= 12) {
        m_changeRows << m_options.rows / 3;
        if (m_options.channels >= 2)
            m_changeRows << m_options.rows / 2;
        if (m_options.channels >= 3)
            m_changeRows << 2 * m_options.rows / 3;
    }
}

// Gives the first four channels fixed kinds, so that a report with four channels already covers
// the special cases, and later ones the plain kind. Every channel takes the same draws whatever
// its kind, so raising the channel count keeps the planned values of the earlier channels.
void ReportGenerator::planChannels(RandomSource &random)
{
    m_channels.clear();
    for (int i = 0; i < m_options.channels; ++i) {
        Channel c;
        c.id = i + 1;
        c.name = channelName(i);
        c.serialNumber = QStringLiteral("TVR6-%1").arg(10000 + random.below(90000));
        c.iecCompliance = QStringLiteral("compliant");
        c.ieeeCompliance = QStringLiteral("compliant");
        c.dividerFactor = random.uniform(0.85, 1.35);
        c.pdThreshold = random.uniform(1.5e-12, 4e-12);
        c.centerFrequency = 250000;
        c.bandwidth = 300000;
        if (i == 0) {
            c.kind = ChannelKind::ThreeBand;
            c.hasRiv = true;
            c.hasCurrents = true;
        } else if (i == 1) {
            c.kind = ChannelKind::MilliVolt;
            // This channel measures in volts, so its threshold is converted from coulombs: 2e-12 C
            // becomes 0.002 V.
            c.pdThreshold = c.pdThreshold * pdVoltagePerCharge;
            c.iecCompliance = QStringLiteral("needs calibration");
        } else if (i == 2) {
            c.kind = ChannelKind::TimeDomain;
            c.ieeeCompliance = QStringLiteral("background noise above 5 pC");
        } else if (i == 3) {
            c.kind = ChannelKind::Gating;
        } else {
            c.kind = ChannelKind::Plain;
            // Further channels vary by index: index 4 has RIV and a centre frequency of 300 kHz,
            // index 5 has no RIV and 100 kHz.
            c.hasRiv = (i % 2) == 0;
            c.centerFrequency = 100000 + 50000 * (i % 5);
        }
        static const double holdCharges[] = {6e-12, 14e-12, 35e-12, 90e-12, 160e-12};
        c.holdCharge = holdCharges[random.below(5)] * random.uniform(0.9, 1.1);
        c.inceptionVoltage = m_testVoltage * random.uniform(0.45, 0.75);
        // Kept at 75 to 90 percent of the inception voltage, so it is lower in every case. The gap
        // stops voltage noise from switching a channel on and off. For a 36 kV test, inception at
        // 21,600 V and a factor of 0.8 give extinction at 17,280 V.
        c.extinctionVoltage = c.inceptionVoltage * random.uniform(0.75, 0.9);
        m_channels << c;
    }
    // Taken after all channels are planned; every run starts again from this copy.
    m_initialChannels = m_channels;
}

// Spreads the screenshots over the test in pairs that share a row. The images are painted here,
// once, so repeated writes embed the same bytes.
void ReportGenerator::planScreenshots()
{
    m_screenshots.clear();
    RandomSource random(m_options.seed * 0x9E3779B97F4A7C15ull + 5);
    const QStringList types = channelScreenshotTypes();
    const int groups = (m_options.screenshots + 1) / 2;
    for (int i = 0; i < m_options.screenshots; ++i) {
        Screenshot s;
        // Four screenshots make two groups, so with 100 rows the first pair lands on row 33 and
        // the second on row 66.
        s.row = qMin(m_options.rows - 1, m_options.rows * (i / 2 + 1) / (groups + 1));
        if (i == 0) {
            s.type = QStringLiteral("systemOverview");
        } else {
            // Offset by one because screenshot 0 is the overview. Type and channel advance
            // together and each wraps at its own count.
            s.type = types.at((i - 1) % types.size());
            s.channel = (i - 1) % m_options.channels;
        }
        s.png = ScreenshotPainter::paintPng(s.type, s.channel, random);
        m_screenshots << s;
    }
}

void ReportGenerator::resetRunState()
{
    // Undoes the changed thresholds, active flags and measured results of an earlier run. Without
    // it a second write would differ from the first. Qt containers share data until modified, so
    // later edits to m_channels leave the initial copy intact.
    m_channels = m_initialChannels;
}

// Takes the result from finish() and not from writeReport(), so an error that shows up only at the
// end also counts.
bool ReportGenerator::write(QIODevice *device)
{
    ReportSink sink(device);
    writeReport(sink);
    return sink.finish();
}

// Runs the full report generation against a sink without a device, just to count bytes. It costs
// about as much as a real write without the output, and it advances the channel state, which the
// next run resets.
qint64 ReportGenerator::measureSize()
{
    ReportSink sink(nullptr);
    writeReport(sink);
    return sink.bytesWritten();
}

// Estimates the row count by assuming that size grows linearly with rows. Two probe reports with
// otherwise equal options give the slope and the fixed part, which includes the screenshots. If
// 100 rows take 250,000 bytes and 300 rows 650,000, a row costs 2,000 and the fixed part 50,000,
// so a target of 1,000,000 gives 475 rows.
int ReportGenerator::rowsForTargetSize(const ReportGeneratorOptions &options, qint64 targetBytes)
{
    ReportGeneratorOptions probe = options;
    // Both probes have at least 12 rows, so both contain the planned settings changes, and these
    // cancel out in the difference.
    probe.rows = 100;
    const qint64 small = ReportGenerator(probe).measureSize();
    probe.rows = 300;
    const qint64 large = ReportGenerator(probe).measureSize();
    const double perRow = double(large - small) / 200.0;
    const double fixed = double(small) - 100 * perRow;
    if (perRow <= 0)
        return 1;
    // A target below the fixed part gives a negative count, which is raised to one row.
    return qMax(1, int(std::llround((double(targetBytes) - fixed) / perRow)));
}

// Writes the document from start to end. The sensor list with the settings at time 0 comes before
// the rows, and the screenshots come last although their timestamps lie within the test.
bool ReportGenerator::writeReport(ReportSink &sink)
{
    resetRunState();
    sink.setValueDigits(m_options.valueDigits);
    // Created anew for each call, so that every run draws the same sequence.
    RandomSource random(m_options.seed * 0xD1B54A32D192ED03ull + 3);
    sink.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n");
    writeTestInfo(sink);
    sink.write("\t<pdMeasurement reportingInterval=\"");
    sink.writeNumber(m_options.interval, 9);
    sink.write("\" started=\"");
    sink.write(m_reportDate.toLatin1());
    sink.write("T09:12:05\">\n");
    writeSensorList(sink);
    writeAssessmentThresholds(sink);
    writeThreePardSettings(sink);
    for (int row = 0; row < m_options.rows; ++row)
        writeRow(sink, random, row);
    writeScreenshots(sink);
    sink.write("\t</pdMeasurement>\n</report>\n");
    return sink.isOk();
}

void ReportGenerator::writeTestInfo(ReportSink &sink)
{
    sink.write("\t<testInfo>\n");
    sink.textElement(2, "reportDate", m_reportDate);
    sink.textElement(2, "operator", m_operator);
    sink.valueElement(2, "testVoltage", m_testVoltage, 9);
    // Row count times interval: 1,000 rows at 0.3 s give 300 s.
    sink.valueElement(2, "testDuration", m_options.rows * m_options.interval, 9);
    sink.textElement(2, "customer", m_customer);
    sink.textElement(2, "orderNumber", m_orderNumber);
    sink.textElement(2, "specimenNumberAndType", m_specimen);
    sink.write("\t\t<customInfo customLabel1=\"Ambient temperature [°C]\" "
               "customLabel2=\"Relative humidity [%]\" customLabel3=\"Test standard\" "
               "customLabel4=\"Remarks\">\n");
    sink.textElement(3, "customField1", QStringLiteral("21.4"));
    sink.textElement(3, "customField2", QStringLiteral("48"));
    sink.textElement(3, "customField3", QStringLiteral("IEC 60076-3, long-duration test"));
    // Holds a raw less-than sign and quotation marks on purpose, which exercises the escaping of
    // text elements.
    sink.textElement(3, "customField4",
                     QStringLiteral("Background noise <1 pC before energising; \"quiet\" lab"));
    sink.textElement(3, "customField5", QStringLiteral("Witnessed by customer"));
    sink.write("\t\t</customInfo>\n\t</testInfo>\n");
}

void ReportGenerator::writeSensorList(ReportSink &sink)
{
    sink.write("\t\t<sensorList>\n");
    for (const Channel &channel : qAsConst(m_channels)) {
        sink.write("\t\t\t<device>\n");
        sink.valueElement(4, "deviceId", channel.id);
        sink.textElement(4, "serialNumber", channel.serialNumber);
        sink.textElement(4, "name", channel.name);
        // Time 0 marks the initial settings and also makes a three-band channel include its
        // measurement setup.
        writeDeviceSettings(sink, 4, channel, 0);
        sink.write("\t\t\t</device>\n");
    }
    sink.write("\t\t</sensorList>\n");
}

// Writes the full settings of one channel, as used in the sensor list and for every later change.
// Element order matters to a reader that applies values as they arrive, so keep it when adding
// elements.
void ReportGenerator::writeDeviceSettings(ReportSink &sink, int depth, const Channel &channel,
                                          double time)
{
    // Indexed by the numeric value of ChannelKind, so the entries must follow the order of the
    // enumerators.
    static const char *const presets[] = {"3FREQ", "NONE", "TDI", "IEC 60270", "IEC 60270"};
    sink.indent(depth);
    sink.write("<deviceSettings deviceId=\"");
    sink.writeInteger(channel.id);
    sink.write("\" timestamp=\"");
    sink.writeNumber(time, 8);
    sink.write("\" pdFilterPreset=\"");
    sink.write(presets[int(channel.kind)]);
    sink.write("\">\n");
    const int inner = depth + 1;
    sink.valueElement(inner, "pdThreshold", channel.pdThreshold);
    if (channel.kind == ChannelKind::TimeDomain) {
        sink.textElement(inner, "measurementDomain", QStringLiteral("time"));
        sink.valueElement(inner, "timeDomainIntegrationTriggerPosition", 1e-7);
        sink.valueElement(inner, "timeDomainIntegrationInterval", channel.integrationInterval);
    } else {
        sink.textElement(inner, "measurementDomain", QStringLiteral("frequency"));
        sink.valueElement(inner, "centerFrequency", channel.centerFrequency);
        sink.valueElement(inner, "bandwidth", channel.bandwidth);
    }
    // After the filter: a centre frequency read later would overwrite the RIV frequency.
    if (channel.hasRiv) {
        sink.valueElement(inner, "RIVFrequency", 1000000);
        sink.valueElement(inner, "RIVBandwidth", 9000);
    }
    if (channel.kind == ChannelKind::MilliVolt) {
        sink.textElement(inner, "pdQuantity", QStringLiteral("Voltage"));
        sink.textElement(inner, "mVPdMode", QStringLiteral("unfiltered"));
    } else {
        sink.textElement(inner, "pdQuantity", QStringLiteral("Charge"));
    }
    sink.indent(inner);
    sink.write("<dividerFactors>\n");
    sink.valueElement(inner + 1, "pdInputDividerFactor", channel.dividerFactor, 8);
    sink.valueElement(inner + 1, "rivDividerFactor", 1);
    sink.indent(inner);
    sink.write("</dividerFactors>\n");
    sink.indent(inner);
    sink.write(channel.kind == ChannelKind::Gating
                   ? "<channelGatingSettings isGatingChannel=\"true\" enabled=\"true\"/>\n"
                   : "<channelGatingSettings isGatingChannel=\"false\" enabled=\"false\"/>\n");
    if (channel.kind == ChannelKind::ThreeBand) {
        // The tbandFilter element must precede the AUX frequencies it gives meaning to.
        sink.indent(inner);
        sink.write("<threeFreqSettings>\n");
        sink.indent(inner + 1);
        sink.write("<tbandFilter enabled=\"true\"/>\n");
        sink.textElement(inner + 1, "backTransformed", QStringLiteral("true"));
        sink.valueElement(inner + 1, "centerFrequencyLeftFilter", 150000);
        sink.valueElement(inner + 1, "centerFrequencyRightFilter", 700000);
        sink.indent(inner);
        sink.write("</threeFreqSettings>\n");
        // Only the initial settings carry this block; later changes pass the time of their row.
        if (time == 0) {
            sink.indent(inner);
            sink.write("<measurementSetup>\n");
            sink.indent(inner + 1);
            sink.write("<device><model>TVR 600</model><firmware>2.4.1</firmware></device>\n");
            sink.indent(inner + 1);
            sink.write("<acquisition mode=\"continuous\" sampleRate=\"100000000\"/>\n");
            sink.indent(inner);
            sink.write("</measurementSetup>\n");
        }
    }
    // Pass/fail results are left out here because the hold may not be finished; they are written
    // with the last row.
    writeStatus(sink, inner, channel, false);
    sink.indent(depth);
    sink.write("</deviceSettings>\n");
}

// These charges appear again as literal text in writeAssessmentThresholds(). Change both, or the
// reported inception and extinction no longer match the stated limits.
double ReportGenerator::chargeThreshold(int set)
{
    return set == 0 ? 10e-12 : 50e-12;
}

void ReportGenerator::writeAssessmentThresholds(ReportSink &sink)
{
    sink.write("\t\t<assessmentThresholds passFailThreshold1=\"2e-11\" "
               "passFailmVThreshold1=\"0.02\" passFailVoltageThreshold1=\"");
    sink.writeNumber(m_testVoltage, 9);
    sink.write("\" passFailThreshold2=\"1e-10\" passFailmVThreshold2=\"0.1\" "
               "passFailVoltageThreshold2=\"0\" inceptionExtinctionThreshold1=\"1e-11\" "
               "inceptionExtinctionmVThreshold1=\"0.01\" inceptionExtinctionLockInVoltage1=\"");
    sink.writeNumber(m_testVoltage * 0.5, 9);
    sink.write("\" inceptionExtinctionThreshold2=\"5e-11\" "
               "inceptionExtinctionmVThreshold2=\"0.05\"/>\n");
}

void ReportGenerator::writeThreePardSettings(ReportSink &sink)
{
    // The element refers to the ids 1, 2 and 3, so it needs three channels.
    if (m_channels.size() < 3)
        return;
    // Later than the first settings snapshot, so that the snapshot takes the 3PARD state.
    sink.write("\t\t<threePardSettings timestamp=\"");
    sink.writeNumber(timeOf(1), 8);
    sink.write("\" enabled=\"true\">\n");
    sink.textElement(3, "backTransformed", QStringLiteral("true"));
    sink.write("\t\t\t<channelsInvolved center=\"1\" left=\"2\" right=\"3\">3</channelsInvolved>\n"
               "\t\t</threePardSettings>\n");
}

// Maps a row to its nominal voltage through its fraction f of the test. The first row is at 0 V,
// and so is the last one in a report of several rows. A single-row report uses f = 0, which avoids
// dividing by zero.
double ReportGenerator::voltageAt(int row) const
{
    const double f = m_options.rows > 1 ? double(row) / (m_options.rows - 1) : 0.0;
    if (f < holdStart) {
        const double stepLength = holdStart / 5;
        const int step = int(f / stepLength);
        // Each step lasts 0.08 of the test and rises during its first quarter, then stays level.
        // At f = 0.09, step is 1 and rise is 0.5, giving 30 percent of the test voltage; from f =
        // 0.10 to the end of that step it is 40 percent.
        const double rise = qMin(1.0, (f - step * stepLength) / (stepLength * 0.25));
        return m_testVoltage * (step + rise) / 5;
    }
    if (f <= holdEnd)
        return m_testVoltage;
    // Falls in a straight line from the end of the hold: f = 0.925 gives half the test voltage.
    return m_testVoltage * (1.0 - f) / (1.0 - holdEnd);
}

void ReportGenerator::applySettingsChange(int row)
{
    // Gives -1 for a row without a planned change, and then nothing happens. Index 1 and 2 exist
    // only with at least two and three channels, so the accesses below stay in range.
    const int index = m_changeRows.indexOf(row);
    if (index == 0) {
        m_channels[0].pdThreshold *= 2.5;
    } else if (index == 1) {
        m_channels[1].centerFrequency = 400000;
        m_channels[1].ieeeCompliance = QStringLiteral("calibration is required");
    } else if (index == 2) {
        m_channels[2].integrationInterval = 3e-7;
    }
}

// Applies the change first, so the settings written already show the new values.
void ReportGenerator::writeSettingsChange(ReportSink &sink, int row)
{
    applySettingsChange(row);
    // The measuring software records every channel whenever one of them changes.
    for (const Channel &channel : qAsConst(m_channels))
        writeDeviceSettings(sink, 2, channel, timeOf(row));
}

// Writes any settings change before the measured data of the same row, so a reader knows the new
// settings when the values arrive.
void ReportGenerator::writeRow(ReportSink &sink, RandomSource &random, int row)
{
    if (m_changeRows.contains(row)) {
        // A planned change takes precedence over a periodic one, so a row gets at most one set of
        // settings blocks.
        writeSettingsChange(sink, row);
    } else if (m_options.settingsEvery > 0 && row > 0 && row % m_options.settingsEvery == 0) {
        // The operator nudges the last channel's threshold up and down again.
        Channel &channel = m_channels.last();
        // Odd multiples of the interval raise the threshold, even ones lower it: 4e-12 goes to
        // 5e-12 and back.
        const bool up = (row / m_options.settingsEvery) % 2 == 1;
        channel.pdThreshold = up ? channel.pdThreshold * 1.25 : channel.pdThreshold / 1.25;
        for (const Channel &each : qAsConst(m_channels))
            writeDeviceSettings(sink, 2, each, timeOf(row));
    }
    const double voltage = voltageAt(row);
    sink.write("\t\t<measuredData timestamp=\"");
    // The delay of up to 3 percent of the interval is never negative and far shorter than a row,
    // so a row is not dated before its settings change.
    sink.writeNumber(timeOf(row) + random.uniform(0, 0.03) * m_options.interval, 8);
    sink.write("\">\n");
    // Not a const loop, because writing a row also updates the channel.
    for (Channel &channel : m_channels)
        writeChannelRow(sink, random, channel, row, voltage);
    sink.write("\t\t</measuredData>\n");
}

// Simulates and writes one channel's values for one row. Active and idle channels use different
// numbers of draws, so changing one formula can shift the random values of everything that
// follows.
void ReportGenerator::writeChannelRow(ReportSink &sink, RandomSource &random, Channel &channel,
                                      int row, double voltage)
{
    // Noise of 0.2 percent plus about 2 V; the absolute value keeps readings near 0 V from turning
    // negative.
    const double u = std::abs(voltage * (1 + 0.002 * random.normal()) + 2 * random.normal());
    // Switches on at the inception voltage and off only below the lower extinction voltage; in
    // between the channel keeps its state.
    if (!channel.active && u >= channel.inceptionVoltage)
        channel.active = true;
    else if (channel.active && u < channel.extinctionVoltage)
        channel.active = false;

    const double ratio = u / m_testVoltage;
    // The charge grows with the fourth power of the voltage ratio, so an active channel at half
    // the test voltage has about a sixteenth of its hold charge. An idle channel shows noise near
    // 0.8 pC.
    double q = channel.active ? channel.holdCharge * std::pow(ratio, 4) * random.spread(0.15)
                              : 0.8e-12 * random.spread(0.3);
    // Limits the charge to between 0.2 pC and 1 nC whatever the random spread gives.
    q = qBound(2e-13, q, 1e-9);
    const double rate
        = channel.active ? (300 + 1500 * ratio) * random.spread(0.1) : 3 * random.uniform();
    const double peakCharge = q * random.uniform(1.2, 1.8);
    const double averageCharge = q * random.uniform(0.4, 0.6);
    // Pulses per second times charge per pulse: 1,800 pulses of 5 pC give 9 nA.
    const double averageCurrent = rate * averageCharge;

    // Must be the same fraction as in voltageAt(), so that the maximum covers exactly the rows at
    // full voltage.
    const double f = m_options.rows > 1 ? double(row) / (m_options.rows - 1) : 0.0;
    if (f >= holdStart && f <= holdEnd)
        channel.maxHoldCharge = qMax(channel.maxHoldCharge, q);

    sink.write("\t\t\t<dataForDevice deviceId=\"");
    sink.writeInteger(channel.id);
    sink.write("\">\n\t\t\t\t<basicData>\n");
    sink.valueElement(5, "apparentCharge", q);
    sink.valueElement(5, "rmsVoltage", u);
    sink.valueElement(5, "peakVoltage", u * (1 + 0.003 * random.normal()));
    sink.valueElement(5, "voltageFrequency", 50 + 0.01 * random.normal());
    sink.valueElement(5, "grossPDRate", rate);
    sink.valueElement(5, "iecPDRate", rate * 0.85);
    sink.valueElement(5, "peakCharge", peakCharge);
    sink.valueElement(5, "quadraticRate", rate * averageCharge * averageCharge);
    sink.valueElement(5, "averageCharge", averageCharge);
    sink.write("\t\t\t\t</basicData>\n");
    if (channel.hasRiv) {
        const double quasiPeak = channel.active
            ? 2e-5 * std::pow(q / 1e-11, 0.7) * random.spread(0.1)
            : 1e-6 * random.spread(0.3);
        sink.write("\t\t\t\t<rivData>\n");
        sink.valueElement(5, "quasiPeakFilterValue", quasiPeak);
        sink.valueElement(5, "rivPulseRate", rate * 0.9);
        sink.valueElement(5, "rmsEffectiveFrequency", rate * 0.6);
        sink.valueElement(5, "peakFilterValue", quasiPeak * random.uniform(1.3, 1.6));
        sink.write("\t\t\t\t</rivData>\n");
    }
    sink.write("\t\t\t\t<additionalStatistics>\n");
    sink.valueElement(5, "minimumCharge", q * random.uniform(0.05, 0.15));
    sink.valueElement(5, "apparentAverageCharge", q * random.uniform(0.65, 0.8));
    sink.valueElement(5, "pdPeakVoltage", peakCharge * pdVoltagePerCharge);
    sink.valueElement(5, "pdAverageVoltage", averageCharge * pdVoltagePerCharge);
    sink.valueElement(5, "dcVoltage", 0.4 * random.normal());
    if (channel.hasCurrents) {
        // Capacitive current at 50 Hz through 1.2 nF: 36 kV gives about 13.6 mA.
        const double rmsCurrent = u * 2 * 3.141592653589793 * 50 * 1.2e-9;
        sink.valueElement(5, "dcCurrent", 1e-7 * random.normal());
        sink.valueElement(5, "peakCurrent", rmsCurrent * (1 + 0.001 * random.normal()));
        sink.valueElement(5, "rmsCurrent", rmsCurrent);
    }
    sink.valueElement(5, "averageDischargePower", averageCurrent * u * 0.7071);
    sink.valueElement(5, "averageDischargeCurrent", averageCurrent);
    sink.write("\t\t\t\t</additionalStatistics>\n");

    // Runs before the status is written, so that a crossing appears in the same row in which it
    // happens.
    const bool crossed = noteThresholdCrossings(channel, q, u, f);
    const bool last = row == m_options.rows - 1;
    const bool periodic = m_options.statusEvery > 0 && row > 0 && row % m_options.statusEvery == 0;
    // The last row always has a status, even when periodic output is off, because it alone carries
    // the pass/fail results.
    if (crossed || last || periodic)
        writeStatus(sink, 4, channel, last);
    sink.write("\t\t\t</dataForDevice>\n");
}

// Records the voltage at which the charge first rises above each threshold up to the end of the
// hold, and at which it first falls below it afterwards. Returns true only when a voltage was
// newly recorded. A dip during the rise or hold is ignored, since extinction counts only on the
// descent.
bool ReportGenerator::noteThresholdCrossings(Channel &channel, double charge, double voltage,
                                             double fraction)
{
    const bool descending = fraction > holdEnd;
    bool crossed = false;
    for (int set = 0; set < 2; ++set) {
        const double threshold = chargeThreshold(set);
        if (!channel.above[set] && charge > threshold && !descending) {
            channel.above[set] = true;
            // Zero means not recorded yet, so the first crossing is kept.
            if (channel.measuredInception[set] == 0) {
                channel.measuredInception[set] = voltage;
                channel.occurrence[set] = 1;
                crossed = true;
            }
        } else if (channel.above[set] && charge < threshold && descending) {
            channel.above[set] = false;
            if (channel.measuredExtinction[set] == 0) {
                channel.measuredExtinction[set] = voltage;
                // The value is an index into occurrenceTexts in writeStatus(): 0 not occurred, 1
                // inception, 2 extinction.
                channel.occurrence[set] = 2;
                crossed = true;
            }
        }
    }
    return crossed;
}

// Writes compliance, inception and extinction state, and with withResults also the pass/fail
// verdicts. A channel with no recorded inception gets an element without children.
void ReportGenerator::writeStatus(ReportSink &sink, int depth, const Channel &channel,
                                  bool withResults)
{
    static const char *const occurrenceTexts[]
        = {"not occurred", "inception occurred", "extinction occurred"};
    static const double passFailCharges[] = {2e-11, 1e-10};
    sink.indent(depth);
    sink.write("<deviceStatus deviceId=\"");
    sink.writeInteger(channel.id);
    sink.write("\" iec60270ComplianceState=\"");
    sink.writeEscaped(channel.iecCompliance);
    sink.write("\" ieeeC57113ComplianceState=\"");
    sink.writeEscaped(channel.ieeeCompliance);
    sink.write("\"");
    if (withResults) {
        for (int set = 0; set < 2; ++set) {
            sink.write(set == 0 ? " passFailStatus1=\"" : " passFailStatus2=\"");
            // Only a charge above the limit fails. A highest hold charge of 40 pC fails the first
            // limit of 20 pC and passes the second of 100 pC.
            sink.write(channel.maxHoldCharge > passFailCharges[set] ? "fail" : "pass");
            sink.write("\"");
        }
    }
    for (int set = 0; set < 2; ++set) {
        sink.write(set == 0 ? " inceptionExtinctionStatus1=\"" : " inceptionExtinctionStatus2=\"");
        sink.write(occurrenceTexts[channel.occurrence[set]]);
        sink.write("\"");
    }
    if (channel.measuredInception[0] == 0 && channel.measuredInception[1] == 0) {
        sink.write("/>\n");
        return;
    }
    sink.write(">\n");
    static const char *const names[2][3]
        = {{"inceptionVoltage1", "extinctionVoltage1", "lockInVoltage1"},
           {"inceptionVoltage2", "extinctionVoltage2", "lockInVoltage2"}};
    for (int set = 0; set < 2; ++set) {
        // Extinction is recorded only after inception, so skipping the set here loses nothing.
        if (channel.measuredInception[set] == 0)
            continue;
        sink.valueElement(depth + 1, names[set][0], channel.measuredInception[set]);
        if (channel.measuredExtinction[set] != 0)
            sink.valueElement(depth + 1, names[set][1], channel.measuredExtinction[set]);
        // Only the first set has a lock-in voltage, as in the assessment thresholds.
        if (set == 0)
            sink.valueElement(depth + 1, names[set][2], m_testVoltage * 0.5);
    }
    sink.indent(depth);
    sink.write("</deviceStatus>\n");
}

void ReportGenerator::writeScreenshots(ReportSink &sink)
{
    if (m_screenshots.isEmpty())
        return;
    sink.write("\t\t<screenshots>\n");
    for (const Screenshot &screenshot : qAsConst(m_screenshots)) {
        sink.write("\t\t\t<screenshot timestamp=\"");
        sink.writeNumber(timeOf(screenshot.row), 8);
        sink.write("\"");
        // The device id is written only for a valid channel index; the index is zero-based, so the
        // id is read from the channel itself.
        if (screenshot.channel >= 0) {
            sink.write(" deviceId=\"");
            sink.writeInteger(m_channels.at(screenshot.channel).id);
            sink.write("\"");
        }
        sink.write(" type=\"");
        sink.writeEscaped(screenshot.type);
        sink.write("\">\n\t\t\t\t<embeddedFile>\n");
        const QByteArray base64 = screenshot.png.toBase64();
        // Cuts the text into lines of 76 characters, the last one possibly shorter. A 100-byte
        // image gives 136 characters, written as lines of 76 and 60.
        for (int offset = 0; offset < base64.size(); offset += base64LineLength) {
            sink.write(base64.constData() + offset, qMin(base64LineLength, base64.size() - offset));
            sink.write("\n", 1);
        }
        sink.write("\t\t\t\t</embeddedFile>\n\t\t\t</screenshot>\n");
    }
    sink.write("\t\t</screenshots>\n");
}
