// Compact storage of the measured time series.
#include "reportmodel.h"

#include <algorithm>

namespace quillmere {

// Writes and reads a sparse store addressed by time, channel and column, reserving room ahead to
// limit reallocation. set() leaves m_lastRow on the row it wrote, so a run of values for one time
// skips the map search. m_channelHint grows to the widest row so far and sizes later rows;
// m_columnHint is the least capacity asked for a block.
void MeasuredValues::set(double time, int deviceId, int column, double value)
{
    if (column < 0)
        return;
    // Rows almost always arrive in ascending time, so the last row is tried first.
    if (m_lastRow == m_rows->end() || m_lastRow->first != time) {
        // With rows 1, 2 and 3 and m_lastRow on 1, time 2 gets row 2 as its hint, so another
        // ascending pass stays cheap. A poor hint costs only time: try_emplace still finds the
        // existing row or inserts in order.
        const auto hint = m_lastRow != m_rows->end() && m_lastRow->first < time
            ? std::next(m_lastRow)
            : m_rows->end();
        m_lastRow = m_rows->try_emplace(hint, time);
        if (m_lastRow->second.empty())
            m_lastRow->second.reserve(m_channelHint);
    }
    Row &row = m_lastRow->second;
    auto it = std::lower_bound(row.begin(), row.end(), deviceId,
                               [](const ChannelValues &c, int id) { return c.deviceId < id; });
    if (it == row.end() || it->deviceId != deviceId) {
        ChannelValues block;
        block.deviceId = deviceId;
        block.values.reserve(std::size_t(std::max(m_columnHint, column + 1)));
        // insert() may reallocate the row, so the old iterator cannot be used afterwards.
        it = row.insert(it, std::move(block));
        m_channelHint = std::max(m_channelHint, row.size());
    }
    std::vector<double> &values = it->values;
    if (column >= int(values.size())) {
        if (std::size_t(column) >= values.capacity())
            values.reserve(std::max(std::size_t(column) + 1, std::size_t(m_columnHint)));
        // Skipped columns become absent: size 2 and column 5 give size 6, with 2 to 4 left empty.
        values.resize(std::size_t(column) + 1, absentValue());
    }
    if (isAbsent(values[column]))
        ++m_valueCount;
    values[column] = value;
}

// The result points into the row; inserting another channel there can invalidate it.
const MeasuredValues::ChannelValues *MeasuredValues::channel(const Row &row, int deviceId)
{
    auto it = std::lower_bound(row.begin(), row.end(), deviceId,
                               [](const ChannelValues &c, int id) { return c.deviceId < id; });
    if (it == row.end() || it->deviceId != deviceId)
        return nullptr;
    return &*it;
}

std::optional<double> MeasuredValues::value(double time, int deviceId, int column) const
{
    const auto rowIt = m_rows->find(time);
    if (rowIt == m_rows->end())
        return std::nullopt;
    const ChannelValues *block = channel(rowIt->second, deviceId);
    return block ? block->value(column) : std::nullopt;
}

std::size_t MeasuredValues::estimatedBytes() const
{
    // A std::map node: three pointers, the colour and the value, rounded up by the allocator.
    constexpr std::size_t mapNodeOverhead = 32 + 16;
    std::size_t bytes = 0;
    for (const auto &[time, row] : *m_rows) {
        Q_UNUSED(time);
        bytes += mapNodeOverhead + sizeof(double) + sizeof(Row);
        bytes += row.capacity() * sizeof(ChannelValues);
        for (const ChannelValues &block : row)
            bytes += block.values.capacity() * sizeof(double);
    }
    return bytes;
}

} // namespace quillmere
