// Export of the measured values of a report model, optionally with each channel's settings
// on every row, as a CSV file.
#include "csvexport.h"

#include "converterlogging.h"
#include "exportfile.h"
#include "quantitykeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iterator>
#include <vector>

namespace {

using quillmere::ChannelSettings;
using quillmere::MeasuredValues;

// The settings keys, in column order.
enum class SettingsKey {
    PdInputDividerFactor,
    RivInputDividerFactor,
    PdThreshold,
    MeasurementDomain,
    PdQuantity,
    MvPdMode,
    Bandwidth,
    CenterFrequency,
    CenterFrequencyLeftFilter,
    CenterFrequencyRightFilter,
    TbandFilter,
    TimeDomainIntegrationTriggerPosition,
    TimeDomainIntegrationInterval,
    RivFrequency,
    RivBandwidth,
    IsGatingChannel,
    Count
};

constexpr const char *settingsKeys[] = {"pdInputDividerFactor",
                                        "rivInputDividerFactor",
                                        "pdThreshold",
                                        "measurementDomain",
                                        "pdQuantity",
                                        "mVPDMode",
                                        "bandwidth",
                                        "centerFrequency",
                                        "centerFrequencyLeftFilter",
                                        "centerFrequencyRightFilter",
                                        "tbandFilter",
                                        "timeDomainIntegrationTriggerPosition",
                                        "timeDomainIntegrationInterval",
                                        "RIVFrequency",
                                        "RIVBandwidth",
                                        "isGatingChannel"};
static_assert(std::size(settingsKeys) == std::size_t(SettingsKey::Count));

/// The number of value names with a fixed place; the settings keys follow them.
int rankedValueCount()
{
    int count = 0;
    for (const quillmere::QuantityKey &entry : quillmere::quantityKeys)
        count += entry.csvRanked ? 1 : 0;
    return count;
}

const int fixedColumnCount = rankedValueCount() + int(std::size(settingsKeys));

struct KeyDescription
{
    const char *key;
    const char *description;
};

// The settings columns' descriptions; the value columns' are in the quantity table.
constexpr KeyDescription settingsDescriptions[] = {
    {"pdInputDividerFactor", QT_TRANSLATE_NOOP("ReportConverter", "PD calibration factor")},
    {"rivInputDividerFactor", QT_TRANSLATE_NOOP("ReportConverter", "RIV calibration factor")},
    {"pdThreshold", QT_TRANSLATE_NOOP("ReportConverter", "PD detection threshold [C/V]")},
    {"measurementDomain",
     QT_TRANSLATE_NOOP("ReportConverter", "using time-domain integration [0/1]")},
    {"pdQuantity", QT_TRANSLATE_NOOP("ReportConverter", "PD measurement in V [0/1]")},
    {"mVPDMode",
     QT_TRANSLATE_NOOP("ReportConverter", "mV PD measurement bypassing PD filters [0/1]")},
    {"bandwidth", QT_TRANSLATE_NOOP("ReportConverter", "PD filter bandwidth [Hz]")},
    {"centerFrequency", QT_TRANSLATE_NOOP("ReportConverter", "PD filter center frequency [Hz]")},
    {"centerFrequencyLeftFilter",
     QT_TRANSLATE_NOOP("ReportConverter", "PD filter AUX I frequency [Hz]")},
    {"centerFrequencyRightFilter",
     QT_TRANSLATE_NOOP("ReportConverter", "PD filter AUX II frequency [Hz]")},
    {"tbandFilter",
     QT_TRANSLATE_NOOP("ReportConverter", "3FREQ measurement combined filter active [0/1]")},
    {"timeDomainIntegrationTriggerPosition",
     QT_TRANSLATE_NOOP("ReportConverter", "time-domain integration trigger position [s]")},
    {"timeDomainIntegrationInterval",
     QT_TRANSLATE_NOOP("ReportConverter", "time-domain integration interval [s]")},
    {"RIVFrequency", QT_TRANSLATE_NOOP("ReportConverter", "RIV filter center frequency [Hz]")},
    {"RIVBandwidth", QT_TRANSLATE_NOOP("ReportConverter", "RIV filter bandwidth [Hz]")},
    {"isGatingChannel", QT_TRANSLATE_NOOP("ReportConverter", "is gating channel [0/1]")},
};

QString columnDescription(const QString &key)
{
    for (const quillmere::QuantityKey &entry : quillmere::quantityKeys) {
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("ReportConverter", entry.description);
    }
    for (const KeyDescription &entry : settingsDescriptions) {
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("ReportConverter", entry.description);
    }
    return QCoreApplication::translate("ReportConverter", "unknown data (%1)").arg(key);
}

/// Position of \a key in the fixed column order, or fixedColumnCount when it has none.
int fixedRank(const QString &key)
{
    int rank = 0;
    for (const quillmere::QuantityKey &entry : quillmere::quantityKeys) {
        if (!entry.csvRanked)
            continue;
        if (key == QLatin1String(entry.key))
            return rank;
        ++rank;
    }
    for (const char *name : settingsKeys) {
        if (key == QLatin1String(name))
            return rank;
        ++rank;
    }
    return fixedColumnCount;
}

struct Column
{
    QString key;
    int rank = fixedColumnCount;
    /// Column number in the measured values, or -1 for a settings column.
    int valueColumn = -1;
    SettingsKey settingsKey = SettingsKey::Count;

    bool isSettings() const { return valueColumn < 0; }
};

/// The columns of one channel block: the fixed order first, the other value names after them
/// in the order in which the report first named them.
std::vector<Column> buildColumns(const QHash<QString, int> &columnIndex, bool includeSettings)
{
    std::vector<Column> columns;
    columns.reserve(std::size_t(columnIndex.size()) + std::size(settingsKeys));
    for (auto it = columnIndex.cbegin(); it != columnIndex.cend(); ++it) {
        Column column;
        column.key = it.key();
        column.rank = fixedRank(it.key());
        column.valueColumn = it.value();
        columns.push_back(column);
    }
    if (includeSettings) {
        for (int i = 0; i < int(SettingsKey::Count); ++i) {
            Column column;
            column.key = QLatin1String(settingsKeys[i]);
            column.rank = rankedValueCount() + i;
            column.settingsKey = SettingsKey(i);
            columns.push_back(column);
        }
    }
    std::sort(columns.begin(), columns.end(), [](const Column &a, const Column &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        // Same rank: only a value name that equals a settings key, or two unlisted names.
        if (a.isSettings() != b.isSettings())
            return !a.isSettings();
        return a.valueColumn < b.valueColumn;
    });
    return columns;
}

/// How numbers are written: the decimal point, and 17 significant digits or the shortest text
/// that reads back to the same double.
struct NumberFormat
{
    QByteArray decimalPoint;
    bool shortest = false;
};

/// Appends \a value in the C format "%.17g" (or the shortest round-trip form), with every
/// decimal point replaced by the format's. No locale is consulted.
void appendNumber(QByteArray &out, double value, const NumberFormat &format)
{
    char buffer[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto result = format.shortest
        ? std::to_chars(buffer, buffer + sizeof buffer, value)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    const char *const end = result.ptr;
#else
    // snprintf writes the decimal point of the process locale; it is replaced below as well.
    int length = std::snprintf(buffer, sizeof buffer, "%.17g", value);
    if (format.shortest) {
        for (int digits = 1; digits < 17; ++digits) {
            char shorter[40];
            const int n = std::snprintf(shorter, sizeof shorter, "%.*g", digits, value);
            if (std::strtod(shorter, nullptr) == value) {
                std::memcpy(buffer, shorter, sizeof shorter);
                length = n;
                break;
            }
        }
    }
    const char *const end = buffer + qBound(0, length, int(sizeof buffer) - 1);
#endif
    // At most one character is neither a digit, a letter of "e", "inf" or "nan", nor a sign:
    // the decimal point.
    const char *point = buffer;
    for (; point != end; ++point) {
        const char c = *point;
        const bool isNumberChar = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z') || c == '+' || c == '-';
        if (!isNumberChar)
            break;
    }
    if (point == end) {
        out.append(buffer, int(end - buffer));
        return;
    }
    out.append(buffer, int(point - buffer)).append(format.decimalPoint);
    out.append(point + 1, int(end - point - 1));
}

void appendFlag(QByteArray &out, bool flag)
{
    out.append(flag ? '1' : '0');
}

/// One settings cell of a channel (empty where the key does not apply).
QByteArray settingsCell(SettingsKey key, const ChannelSettings &s, bool rivSeen,
                        const NumberFormat &decimalPoint)
{
    const quillmere::FreqDomainSettings *freq = s.freqDomain();
    const quillmere::TimeDomainSettings *time = s.timeDomain();
    QByteArray cell;
    switch (key) {
    case SettingsKey::PdInputDividerFactor:
        appendNumber(cell, s.pdInputDividerFactor, decimalPoint);
        break;
    case SettingsKey::RivInputDividerFactor:
        appendNumber(cell, s.rivDividerFactor, decimalPoint);
        break;
    case SettingsKey::PdThreshold:
        appendNumber(cell, s.pdThreshold, decimalPoint);
        break;
    case SettingsKey::MeasurementDomain:
        appendFlag(cell, time != nullptr);
        break;
    case SettingsKey::PdQuantity:
        appendFlag(cell, s.pdQuantity != QLatin1String("Charge"));
        break;
    case SettingsKey::MvPdMode:
        appendFlag(cell, s.mvPdMode.value_or(false));
        break;
    case SettingsKey::IsGatingChannel:
        appendFlag(cell, s.isGating);
        break;
    case SettingsKey::CenterFrequency:
        if (freq)
            appendNumber(cell, freq->centerFrequency, decimalPoint);
        break;
    case SettingsKey::Bandwidth:
        if (freq)
            appendNumber(cell, freq->bandwidth, decimalPoint);
        break;
    case SettingsKey::TbandFilter:
        if (freq)
            appendFlag(cell, freq->threeBand.has_value());
        break;
    case SettingsKey::CenterFrequencyLeftFilter:
        if (freq && freq->threeBand)
            appendNumber(cell, freq->threeBand->auxIFrequency, decimalPoint);
        break;
    case SettingsKey::CenterFrequencyRightFilter:
        if (freq && freq->threeBand)
            appendNumber(cell, freq->threeBand->auxIIFrequency, decimalPoint);
        break;
    case SettingsKey::TimeDomainIntegrationTriggerPosition:
        if (time)
            appendNumber(cell, time->triggerPosition, decimalPoint);
        break;
    case SettingsKey::TimeDomainIntegrationInterval:
        if (time)
            appendNumber(cell, time->interval, decimalPoint);
        break;
    case SettingsKey::RivFrequency:
        if (rivSeen && s.riv)
            appendNumber(cell, s.riv->frequency, decimalPoint);
        else if (rivSeen && freq)
            appendNumber(cell, freq->centerFrequency, decimalPoint);
        break;
    case SettingsKey::RivBandwidth:
        if (rivSeen && s.riv)
            appendNumber(cell, s.riv->bandwidth, decimalPoint);
        else if (rivSeen && freq)
            appendNumber(cell, freq->bandwidth, decimalPoint);
        break;
    case SettingsKey::Count:
        break;
    }
    return cell;
}

/// The settings of one channel as the rows advance in time: the snapshots that hold the
/// channel, and the formatted settings cells of the snapshot in force.
class ChannelSettingsTrack
{
public:
    ChannelSettingsTrack(int deviceId, bool rivSeen) : m_deviceId(deviceId), m_rivSeen(rivSeen) { }

    void collect(double time, const std::map<int, ChannelSettings> &snapshot)
    {
        const auto it = snapshot.find(m_deviceId);
        if (it != snapshot.end())
            m_history.emplace_back(time, &it->second);
    }

    /// The cells of the settings in force at the settings time \a settingsTime: the channel's
    /// latest snapshot not later than it, else the defaults. Calls must not go back in time.
    const std::vector<QByteArray> &cellsAt(double settingsTime, const std::vector<Column> &columns,
                                           const NumberFormat &decimalPoint)
    {
        while (m_next < m_history.size() && m_history[m_next].first <= settingsTime)
            ++m_next;
        static const ChannelSettings defaults;
        const ChannelSettings *settings = m_next > 0 ? m_history[m_next - 1].second : &defaults;
        if (settings != m_cellsFor) {
            m_cells.clear();
            for (const Column &column : columns) {
                m_cells.push_back(column.isSettings() ? settingsCell(column.settingsKey, *settings,
                                                                     m_rivSeen, decimalPoint)
                                                      : QByteArray());
            }
            m_cellsFor = settings;
        }
        return m_cells;
    }

private:
    int m_deviceId;
    bool m_rivSeen;
    std::vector<std::pair<double, const ChannelSettings *>> m_history;
    std::size_t m_next = 0;
    const ChannelSettings *m_cellsFor = nullptr;
    std::vector<QByteArray> m_cells;
};

/// Collects the bytes of the file and writes them in large blocks; remembers the first failed
/// write.
class BlockWriter
{
public:
    explicit BlockWriter(QIODevice &file) : m_file(file) { m_buffer.reserve(blockSize + 4096); }

    QByteArray &buffer() { return m_buffer; }
    bool failed() const { return !m_ok; }

    void endRow()
    {
        m_buffer.append('\n');
        if (m_buffer.size() >= blockSize)
            writeBuffer();
    }

    /// Writes \a bytes after what the buffer holds.
    void append(const QByteArray &bytes)
    {
        writeBuffer();
        if (m_ok && !bytes.isEmpty() && m_file.write(bytes) != bytes.size())
            m_ok = false;
    }

    /// Writes what is left; true when every byte was written.
    bool finish()
    {
        writeBuffer();
        return m_ok;
    }

private:
    static constexpr int blockSize = 1 << 20;

    void writeBuffer()
    {
        if (m_ok && !m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_buffer.resize(0); // keeps the reserved capacity
    }

    QIODevice &m_file;
    QByteArray m_buffer;
    bool m_ok = true;
};

/// A text cell; quoted when asked, and always when the text holds the separator or a line
/// break, which would otherwise break the row apart.
QByteArray textCell(const QString &text, bool quoteStrings, const QString &separator)
{
    const bool mustQuote = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || (!separator.isEmpty() && text.contains(separator));
    if (!quoteStrings && !mustQuote)
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

constexpr int rowsPerChunk = 2048;

/// Formats the measured-value rows; format() may run on several threads at once, each with its
/// own output and copy of the settings tracks.
struct RowFormatter
{
    const quillmere::MeasuredValues::Rows &rows;
    const std::map<double, std::map<int, ChannelSettings>> &settingsHistory;
    const std::vector<Column> &columns;
    const std::vector<int> &channelIds;
    const QByteArray &separator;
    const NumberFormat &decimalPoint;
    bool writeSettings;

    void format(quillmere::MeasuredValues::Rows::const_iterator begin,
                quillmere::MeasuredValues::Rows::const_iterator end,
                std::vector<ChannelSettingsTrack> tracks, QByteArray &out) const
    {
        // A channel without values at a time gets a block of empty cells.
        const QByteArray emptyBlock = separator.repeated(int(columns.size()));
        for (auto it = begin; it != end; ++it) {
            const double time = it->first;
            const quillmere::MeasuredValues::Row &row = it->second;
            appendNumber(out, time, decimalPoint);
            double settingsTime = 0;
            if (writeSettings) {
                const auto after = settingsHistory.upper_bound(time);
                settingsTime
                    = after == settingsHistory.begin() ? after->first : std::prev(after)->first;
            }
            // Both the row's blocks and the header's channels ascend by id.
            auto block = row.cbegin();
            for (std::size_t c = 0; c < channelIds.size(); ++c) {
                const int id = channelIds[c];
                while (block != row.cend() && block->deviceId < id)
                    ++block;
                if (block == row.cend() || block->deviceId != id) {
                    out.append(emptyBlock);
                    continue;
                }
                const std::vector<QByteArray> *settingsCells = writeSettings
                    ? &tracks[c].cellsAt(settingsTime, columns, decimalPoint)
                    : nullptr;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    out.append(separator);
                    const Column &column = columns[i];
                    if (!column.isSettings()) {
                        if (block->has(column.valueColumn))
                            appendNumber(out, block->values[std::size_t(column.valueColumn)],
                                         decimalPoint);
                    } else if (settingsCells) {
                        out.append((*settingsCells)[i]);
                    }
                }
            }
            out.append('\n');
        }
    }
};

} // namespace

// The column names of the summary across reports that the command line writes "with the numbers
// as in the CSV"; they are translated with the converter's texts.
[[maybe_unused]] constexpr const char *summaryTexts[] = {
    QT_TRANSLATE_NOOP("ReportConverter", "File"),
    QT_TRANSLATE_NOOP("ReportConverter", "Test Voltage [V]"),
    QT_TRANSLATE_NOOP("ReportConverter", "Duration [s]"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: PD quantity"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: maximum of the PD quantity"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: mean of the PD quantity"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: maximum RMS voltage [V]"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: pass/fail %2"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: inception voltage %2 [V]"),
    QT_TRANSLATE_NOOP("ReportConverter", "Channel %1: extinction voltage %2 [V]"),
    QT_TRANSLATE_NOOP("ReportConverter", "Problem"),
};

QByteArray csvNumber(double value, bool shortest)
{
    QByteArray out;
    appendNumber(out, value, NumberFormat {QByteArrayLiteral("."), shortest});
    return out;
}

QStringList csvValueNames()
{
    QStringList names;
    for (const quillmere::QuantityKey &entry : quillmere::quantityKeys) {
        if (entry.csvRanked)
            names << QLatin1String(entry.key);
    }
    for (const quillmere::QuantityKey &entry : quillmere::quantityKeys) {
        if (!entry.csvRanked)
            names << QLatin1String(entry.key);
    }
    return names;
}

namespace quillmere {

bool writeCsv(const ReportModel &model, const QString &fileName, const CsvExportOptions &options)
{
    const bool quoteStrings = options.quoteStrings;
    const QString &separator = options.separator;
    // The scope: the value columns asked for, the channels asked for, the rows in the range.
    QHash<QString, int> columnIndex = model.columnIndex;
    if (!options.quantities.isEmpty()) {
        for (auto it = columnIndex.begin(); it != columnIndex.end();)
            it = options.quantities.contains(it.key()) ? std::next(it) : columnIndex.erase(it);
    }
    std::map<int, DeviceInfo> devices = model.devices;
    if (!options.channels.isEmpty()) {
        for (auto it = devices.begin(); it != devices.end();)
            it = options.channels.contains(it->first) ? std::next(it) : devices.erase(it);
    }
    if (devices.empty() || model.measuredValues.isEmpty() || model.columnIndex.isEmpty()
        || (columnIndex.isEmpty() && !options.includeSettings)) {
        return false;
    }
    // Written in full or not at all: a failed or concurrent export never leaves a mixed file.
    ExportFile file(fileName);
    if (!file.open()) {
        qCWarning(lcConverter) << "cannot open CSV file" << fileName << file.errorString();
        return false;
    }

    const QByteArray separatorBytes = separator.toUtf8();
    const NumberFormat numberFormat {options.decimalPoint.toUtf8(), options.shortestNumbers};
    const std::vector<Column> columns = buildColumns(columnIndex, options.includeSettings);
    const bool hasSettingsColumns = std::any_of(
        columns.begin(), columns.end(), [](const Column &column) { return column.isSettings(); });
    const bool writeSettings = hasSettingsColumns && !model.settingsHistory.empty();

    // The header's channels decide every row's layout.
    std::vector<int> channelIds;
    std::vector<ChannelSettingsTrack> tracks;
    channelIds.reserve(devices.size());
    tracks.reserve(devices.size());
    for (const auto &[id, device] : devices) {
        Q_UNUSED(device);
        channelIds.push_back(id);
        tracks.emplace_back(id, model.valueSeen.seen(quillmere::SeenFlag::Riv, id));
    }
    if (writeSettings) {
        for (const auto &[time, snapshot] : model.settingsHistory) {
            for (ChannelSettingsTrack &track : tracks)
                track.collect(time, snapshot);
        }
    }

    BlockWriter writer(file.device());
    QByteArray &out = writer.buffer();

    const QByteArray emptyTextCell = textCell(QString(), quoteStrings, separator);
    out.append(emptyTextCell);
    for (const auto &[id, device] : devices) {
        Q_UNUSED(id);
        out.append(separatorBytes).append(textCell(device.name, quoteStrings, separator));
        for (std::size_t i = 1; i < columns.size(); ++i)
            out.append(separatorBytes).append(emptyTextCell);
    }
    writer.endRow();

    out.append(textCell(QCoreApplication::translate("ReportConverter", "Time [s]"), quoteStrings,
                        separator));
    QByteArray descriptionBlock;
    for (const Column &column : columns)
        descriptionBlock.append(separatorBytes)
            .append(textCell(columnDescription(column.key), quoteStrings, separator));
    for (std::size_t i = 0; i < channelIds.size(); ++i)
        out.append(descriptionBlock);
    writer.endRow();

    RowFormatter formatter {model.measuredValues.rows(),
                            model.settingsHistory,
                            columns,
                            channelIds,
                            separatorBytes,
                            numberFormat,
                            writeSettings};
    // The rows are formatted in chunks on several threads and written in their order.
    const auto &rows = model.measuredValues.rows();
    const auto snapped = [interval = model.reportingInterval](double bound) {
        return std::isfinite(bound) ? std::floor((bound + interval / 2) / interval) * interval
                                    : bound;
    };
    const auto first = rows.lower_bound(snapped(options.from));
    const auto last = rows.upper_bound(snapped(options.to));
    std::vector<quillmere::MeasuredValues::Rows::const_iterator> bounds;
    for (auto it = first;;) {
        bounds.push_back(it);
        if (it == last || snapped(options.from) > snapped(options.to))
            break;
        for (int i = 0; i < rowsPerChunk && it != last; ++i)
            ++it;
    }
    const std::size_t threads = std::size_t(qBound(1, QThread::idealThreadCount(), 8));
    std::vector<QByteArray> chunks(threads);
    for (std::size_t first = 0; first + 1 < bounds.size() && !writer.failed(); first += threads) {
        const std::size_t count = std::min(threads, bounds.size() - 1 - first);
        std::vector<std::future<void>> running;
        for (std::size_t k = 1; k < count; ++k) {
            running.push_back(std::async(std::launch::async, [&, k] {
                formatter.format(bounds[first + k], bounds[first + k + 1], tracks, chunks[k]);
            }));
        }
        formatter.format(bounds[first], bounds[first + 1], tracks, chunks[0]);
        for (std::future<void> &task : running)
            task.wait();
        for (std::size_t k = 0; k < count; ++k) {
            writer.append(chunks[k]);
            chunks[k].resize(0);
        }
    }

    const bool written = writer.finish() && file.commit();
    if (!written)
        qCWarning(lcConverter) << "writing the CSV file failed" << fileName << file.errorString();
    return written;
}

} // namespace quillmere
