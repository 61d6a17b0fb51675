// Pages of measured-value records as JSON text.
#include "recordstore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillmere {

namespace {

/// Six significant digits, as the complete page's records hold; the texts of non-finite
/// numbers in quotes.
void appendNumber(QByteArray &out, double value)
{
    // Non-finite values are handled first because std::to_chars would write them as bare words
    // such as nan or inf, which are not valid JSON.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
        return;
    }
    char buffer[32];
    // The general format works like %g whatever the locale: 0.5 stays 0.5 and 1234567 becomes
    // 1.23457e+06. The longest text, such as -1.23457e-308, has 13 characters and fits the buffer.
    // No terminating null is written, so the length comes from result.ptr.
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, int(result.ptr - buffer));
}

} // namespace

RecordStore::RecordStore(QString path, std::shared_ptr<const MeasuredValues::Rows> rows,
                         std::vector<QString> keys, int apparentChargeColumn, int grossPdRateColumn)
    : m_path(std::move(path))
    , m_rows(std::move(rows))
    , m_apparentChargeColumn(apparentChargeColumn)
    , m_grossPdRateColumn(grossPdRateColumn)
{
    m_index.reserve(m_rows ? m_rows->size() : 0);
    if (m_rows) {
        // Pointers to the map's entries give access by row number, which std::map lacks. They stay
        // valid because map nodes do not move and m_rows shares ownership of the map.
        for (const auto &entry : *m_rows)
            m_index.push_back(&entry);
    }
    m_keyPrefixes.reserve(keys.size());
    for (const QString &key : keys) {
        // The value names come from the report's element names: letters and digits only, but
        // escaped all the same, as the text goes into JSON.
        QByteArray prefix;
        if (!key.isEmpty()) {
            prefix = "\"";
            for (const QChar c : key) {
                if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                    prefix += '\\';
                if (c.unicode() < 0x20)
                    continue;
                prefix += QString(c).toUtf8();
            }
            prefix += "\":";
        }
        // An unnamed column gets an empty prefix instead of being left out, since the position in
        // this vector must equal the column number.
        m_keyPrefixes.push_back(prefix);
    }
}

QByteArray RecordStore::pageJson(long long start, int count) const
{
    const long long total = static_cast<long long>(m_index.size());
    const long long size = std::max(1, count);
    // Uses total - 1 so that a full last page is not followed by an empty one: 100 rows in pages
    // of 20 give 99 / 20 * 20 = 80. With 95 rows, a start of 200 is clamped to 80 and the end to
    // 95. A start within range is not rounded to a page boundary, so 30 stays 30.
    const long long lastPageStart = total > 0 ? (total - 1) / size * size : 0;
    const long long first = std::clamp(start, 0LL, lastPageStart);
    const long long end = std::min(total, first + size);

    QByteArray out;
    out.reserve(int(std::min<long long>(end - first, 1000) * 1200 + 64));
    out += "{\"total\":";
    out += QByteArray::number(total);
    out += ",\"start\":";
    out += QByteArray::number(first);
    out += ",\"rows\":[";
    for (long long r = first; r < end; ++r) {
        if (r != first)
            out += ',';
        const auto *entry = m_index[std::size_t(r)];
        writeRow(out, entry->first, entry->second);
    }
    out += "]}";
    return out;
}

void RecordStore::writeRow(QByteArray &out, double time, const MeasuredValues::Row &row) const
{
    out += "{\"timestamp\":";
    appendNumber(out, time);
    out += ",\"value\":{";
    bool firstChannel = true;
    for (const MeasuredValues::ChannelValues &channel : row) {
        if (!firstChannel)
            out += ',';
        firstChannel = false;
        out += '"';
        out += QByteArray::number(channel.deviceId);
        out += "\":{";
        bool firstValue = true;
        forEachRecordValue(
            channel, m_apparentChargeColumn, m_grossPdRateColumn,
            [this](int column) {
                // Checks the bound before the prefix, so the visitor below is only called for
                // columns it can index without a check of its own.
                return std::size_t(column) < m_keyPrefixes.size()
                    && !m_keyPrefixes[std::size_t(column)].isEmpty();
            },
            [&](int column, double value) {
                if (!firstValue)
                    out += ',';
                firstValue = false;
                out += m_keyPrefixes[std::size_t(column)];
                appendNumber(out, value);
            });
        out += '}';
    }
    out += "}}";
}

} // namespace quillmere
