// Compact storage of the measured time series.
#include "reportmodel.h"

#include <algorithm>

namespace quillmere {

// Stores values in rows ordered by time, each row a vector of per-channel blocks ordered by device
// ID, each block a vector indexed by column. set() builds this shape and keeps m_lastRow on the
// row just written; value() finds the row in the map and leaves the block search to channel().
// That binary search works only because set() inserts blocks in ID order.
void MeasuredValues::set(double time, int deviceId, int column, double value)
{
    if (column < 0)
        return;
    // Rows almost always arrive in ascending time, so the last row is tried first.
    if (m_lastRow == m_rows.end() || m_lastRow->first != time)
        m_lastRow = m_rows.try_emplace(m_rows.end(), time);
    Row &row = m_lastRow->second;
    auto it = std::lower_bound(row.begin(), row.end(), deviceId,
                               [](const ChannelValues &c, int id) { return c.deviceId < id; });
    // Inserting at the lower bound keeps the IDs sorted and unique: with blocks 1 and 4, device 3
    // goes between them.
    if (it == row.end() || it->deviceId != deviceId) {
        ChannelValues block;
        block.deviceId = deviceId;
        it = row.insert(it, std::move(block));
    }
    std::vector<double> &values = it->values;
    if (column >= int(values.size()))
        values.resize(std::size_t(column) + 1, absentValue());
    // Tested before the write, so overwriting a stored value does not count it twice.
    if (isAbsent(values[column]))
        ++m_valueCount;
    values[column] = value;
}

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
    const auto rowIt = m_rows.find(time);
    if (rowIt == m_rows.end())
        return std::nullopt;
    const ChannelValues *block = channel(rowIt->second, deviceId);
    return block ? block->value(column) : std::nullopt;
}

std::size_t MeasuredValues::estimatedBytes() const
{
    // A std::map node: three pointers, the colour and the value, rounded up by the allocator.
    constexpr std::size_t mapNodeOverhead = 32 + 16;
    std::size_t bytes = 0;
    for (const auto &[time, row] : m_rows) {
        Q_UNUSED(time);
        bytes += mapNodeOverhead + sizeof(double) + sizeof(Row);
        // Capacity, not size, since spare room takes memory too.
        bytes += row.capacity() * sizeof(ChannelValues);
        for (const ChannelValues &block : row)
            bytes += block.values.capacity() * sizeof(double);
    }
    return bytes;
}

} // namespace quillmere
