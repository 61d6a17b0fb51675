// The in-memory model of one report file: filled while the file is read, then finished and
// only read.
#pragma once

#include "deviceinfo.h"
#include "timespan.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <boost/variant.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

/// Largest finite double: a threshold field that no attribute set.
constexpr double thresholdNotSet = std::numeric_limits<double>::max();

struct CustomField
{
    QString label;
    QString value;
};

struct TestInfo
{
    QString orderNumber;
    QString specimenNumberAndType;
    QString customer;
    QString operatorName;
    std::optional<QDate> reportDate;
    std::optional<double> testVoltage;
    std::optional<korvane::utilities::Timespan> testDuration;
    std::map<int, CustomField> customFields;
};

struct RivSettings
{
    double frequency = 1000000;
    double bandwidth = 9000;
};

struct ThreeBandFilter
{
    double auxIFrequency = 1;
    double auxIIFrequency = 10000000;
};

struct FreqDomainSettings
{
    double centerFrequency = 250000;
    double bandwidth = 300000;
    bool backTransformed = false;
    bool threePardBackTransformed = false;
    std::optional<ThreeBandFilter> threeBand;
};

struct TimeDomainSettings
{
    double triggerPosition = 0.0000001;
    double interval = 0.00000014;
};

using FilterSettings = boost::variant<FreqDomainSettings, TimeDomainSettings>;

struct DeviceStatus
{
    QString iec60270ComplianceState;
    QString ieeeC57113ComplianceState;
    std::map<int, QString> passFailStatus;
    std::map<int, double> inceptionVoltage;
    std::map<int, double> extinctionVoltage;
    std::map<int, double> lockInVoltage;
    std::map<int, QString> inceptionExtinctionStatus;
};

struct ChannelSettings
{
    double pdThreshold = 0;
    double pdInputDividerFactor = 1;
    double rivDividerFactor = 1;
    QString pdFilterPreset = QStringLiteral("NONE");
    QString pdQuantity = QStringLiteral("Charge");
    std::optional<RivSettings> riv;
    std::optional<bool> mvPdMode;
    bool isGating = false;
    FilterSettings filter = FreqDomainSettings();
    /// Linked by the post-processing; points into the status history of the same model.
    const DeviceStatus *status = nullptr;

    const FreqDomainSettings *freqDomain() const { return boost::get<FreqDomainSettings>(&filter); }
    FreqDomainSettings *freqDomain() { return boost::get<FreqDomainSettings>(&filter); }
    const TimeDomainSettings *timeDomain() const { return boost::get<TimeDomainSettings>(&filter); }
    TimeDomainSettings *timeDomain() { return boost::get<TimeDomainSettings>(&filter); }
};

struct ThreePardSettings
{
    std::vector<int> channelsInvolved;
    bool enabled = false;
    bool backTransformed = false;
};

struct IncExtThresholds
{
    double threshold = thresholdNotSet;
    double mVThreshold = thresholdNotSet;
    double lockInVoltage = thresholdNotSet;
};

struct PassFailThresholds
{
    double threshold = thresholdNotSet;
    double mVThreshold = thresholdNotSet;
    double voltageThreshold = thresholdNotSet;
};

/// The measured time series: time -> channel -> column -> value.
///
/// Stored compactly because reports hold hundreds of thousands of rows: one ordered node per
/// time, a small vector of channel blocks per row sorted by channel id, and per block a dense
/// array of doubles indexed by column number, in which a reserved NaN bit pattern marks a
/// column without a value. A later value for the same time, channel and column replaces the
/// earlier one.
class MeasuredValues
{
public:
    struct ChannelValues
    {
        int deviceId = -1;
        std::vector<double> values;

        bool has(int column) const
        {
            return column >= 0 && column < int(values.size()) && !isAbsent(values[column]);
        }
        std::optional<double> value(int column) const
        {
            if (!has(column))
                return std::nullopt;
            return values[column];
        }
        /// The value, or \a fallback when the column has none.
        double valueOr(int column, double fallback) const
        {
            return has(column) ? values[column] : fallback;
        }
    };
    using Row = std::vector<ChannelValues>;
    using Rows = std::map<double, Row>;

    MeasuredValues() = default;
    MeasuredValues(const MeasuredValues &other)
        : m_rows(std::make_shared<Rows>(*other.m_rows))
        , m_valueCount(other.m_valueCount)
        , m_columnHint(other.m_columnHint)
        , m_channelHint(other.m_channelHint)
    { }
    MeasuredValues &operator=(const MeasuredValues &other)
    {
        if (this == &other)
            return *this;
        m_rows = std::make_shared<Rows>(*other.m_rows);
        m_lastRow = m_rows->end();
        m_valueCount = other.m_valueCount;
        m_columnHint = other.m_columnHint;
        m_channelHint = other.m_channelHint;
        return *this;
    }

    /// Starts a new, empty set of rows. Rows handed out by sharedRows() stay as they were.
    void clear()
    {
        m_rows = std::make_shared<Rows>();
        m_lastRow = m_rows->end();
        m_valueCount = 0;
        m_columnHint = 0;
        m_channelHint = 0;
    }
    bool isEmpty() const { return m_rows->empty(); }
    std::size_t rowCount() const { return m_rows->size(); }
    /// Number of distinct (time, channel, column) entries stored.
    std::size_t valueCount() const { return m_valueCount; }
    const Rows &rows() const { return *m_rows; }
    /// The rows, kept alive for readers on other threads: set() never changes them again once
    /// clear() has started new rows, which every new conversion does first.
    std::shared_ptr<const Rows> sharedRows() const { return m_rows; }

    void set(double time, int deviceId, int column, double value);
    /// Number of columns a new channel block reserves room for, so that blocks do not grow
    /// by doubling once the value names of the report are known.
    void setColumnCountHint(int columns) { m_columnHint = columns; }

    /// The channel block of \a row, or null when the row has no values for that channel.
    static const ChannelValues *channel(const Row &row, int deviceId);
    std::optional<double> value(double time, int deviceId, int column) const;

    /// Bytes held for the stored values, container overhead included (an estimate of the heap
    /// use, for benchmarks).
    std::size_t estimatedBytes() const;

    static bool isAbsent(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits == absentBits;
    }
    static double absentValue()
    {
        double v;
        std::memcpy(&v, &absentBits, sizeof v);
        return v;
    }

private:
    // A signalling NaN with a payload that no parsed or computed number carries.
    static constexpr std::uint64_t absentBits = 0x7ff4a5a5a5a5a5a5ULL;

    std::shared_ptr<Rows> m_rows = std::make_shared<Rows>();
    Rows::iterator m_lastRow = m_rows->end();
    std::size_t m_valueCount = 0;
    int m_columnHint = 0;
    // Largest number of channel blocks met in one row, reserved for new rows.
    std::size_t m_channelHint = 0;
};

/// Which value elements were met per channel.
enum class SeenFlag {
    GrossPDRate,
    ApparentCharge,
    RmsVoltage,
    PeakVoltage,
    PeakCharge,
    AverageCharge,
    ApparentAverageCharge,
    MinimumCharge,
    PdPeakVoltage,
    PdAverageVoltage,
    DcVoltage,
    Riv,
    Count
};

class ValueSeenFlags
{
public:
    void clear()
    {
        for (auto &hash : m_flags)
            hash.clear();
    }
    bool seen(SeenFlag flag, int deviceId) const
    {
        return m_flags[std::size_t(flag)].value(deviceId, false);
    }
    void set(SeenFlag flag, int deviceId) { m_flags[std::size_t(flag)].insert(deviceId, true); }
    /// Adds a false entry for \a deviceId to every flag that has none.
    void touch(int deviceId)
    {
        for (auto &hash : m_flags) {
            if (!hash.contains(deviceId))
                hash.insert(deviceId, false);
        }
    }

private:
    std::array<QHash<int, bool>, std::size_t(SeenFlag::Count)> m_flags;
};

/// time -> type -> channel id (-1: no channel) -> PNG bytes.
using ScreenshotMap = std::map<double, QHash<QString, QHash<int, QByteArray>>>;

/// Near-equality of two settings values with four digits of precision.
bool nearlyEqual(double a, double b);
/// Whether \a b repeats \a a as far as the Calibration/Configuration table shows settings.
bool settingsEqual(const ChannelSettings &a, const ChannelSettings &b);

/// Everything read from one report file. The reader fills it; finish() then derives what the
/// page and the exports read (the presence flags, the linked and reduced settings), and from
/// there on it is only read.
struct ReportModel
{
    std::optional<TestInfo> testInfo;
    std::map<int, DeviceInfo> devices;
    /// time -> channel -> settings.
    std::map<double, std::map<int, ChannelSettings>> settingsHistory;
    std::map<double, ThreePardSettings> threePardHistory;
    /// time -> channel -> status.
    std::map<double, std::map<int, DeviceStatus>> statusHistory;
    /// threshold index -> time -> thresholds.
    std::map<int, std::map<double, IncExtThresholds>> incExtThresholds;
    std::map<int, PassFailThresholds> passFailThresholds;
    MeasuredValues measuredValues;
    /// Value name -> its column in the measured values, numbered from 0 in reading order.
    QHash<QString, int> columnIndex;
    int columnCount = 0;
    ScreenshotMap screenshots;
    ValueSeenFlags valueSeen;
    double reportingInterval = 0.3;
    /// Whether some settings snapshot lacks, or has, the mV PD mode (set by finish()).
    bool hasSettingsWithoutMvMode = false;
    bool hasSettingsWithMvMode = false;

    void clear();
    /// Sets the channels' presence flags and the mV-mode flags; with measured values, also
    /// links each settings snapshot to its status and 3PARD settings, drops the channels
    /// without PD or RIV values, the repeated settings and the repeated pass/fail thresholds.
    void finish();

    /// The channels in id order.
    QList<DeviceInfo> deviceList() const;
    /// The value names by column number.
    std::vector<QString> columnKeys() const;

private:
    void setPresenceFlags();
    void linkSettings();
    void dropRepeatedSettings();
    void dropRepeatedPassFailThresholds();
};

} // namespace quillmere
