// The measured values of a converted report as the page's worker reads them, one page of rows at
// a time, as JSON text. Immutable once built, so the scheme handler reads it on its own thread
// while the converter's worker thread goes on with exports of the same report.
#pragma once

#include "reportmodel.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <limits>
#include <memory>
#include <vector>

namespace quillmere {

/// Calls \a visit(column, value) for every value of \a channel that a record carries, in column
/// order: the columns \a carried accepts, with an apparent charge that is 0 or has no gross PD
/// rate beside it given as NaN (it is no IEC value).
template<typename Carried, typename Visit>
void forEachRecordValue(const MeasuredValues::ChannelValues &channel, int apparentChargeColumn,
                        int grossPdRateColumn, Carried carried, Visit visit)
{
    const bool apparentChargeValid
        = grossPdRateColumn < 0 || channel.valueOr(grossPdRateColumn, 0) != 0;
    const int columnCount = int(channel.values.size());
    for (int column = 0; column < columnCount; ++column) {
        double value = channel.values[std::size_t(column)];
        if (MeasuredValues::isAbsent(value) || !carried(column))
            continue;
        if (column == apparentChargeColumn && (value == 0 || !apparentChargeValid))
            value = std::numeric_limits<double>::quiet_NaN();
        visit(column, value);
    }
}

class RecordStore
{
public:
    /// \a keys names the value columns by column number (an empty name skips the column). An
    /// apparent charge that is 0 or has no gross PD rate beside it is shown as NaN, as the
    /// complete page's records do.
    RecordStore(QString path, std::shared_ptr<const MeasuredValues::Rows> rows,
                std::vector<QString> keys, int apparentChargeColumn, int grossPdRateColumn);

    /// The request path the page asks for its records, "/records/<conversion number>".
    QString path() const { return m_path; }
    std::size_t rowCount() const { return m_index.size(); }

    /// {"total":N,"start":S,"rows":[...]} with up to \a count rows from \a start on. A start
    /// past the last page gives the last page, a negative one the first, as the pager expects.
    /// Non-finite numbers are written as the texts "NaN", "Infinity" and "-Infinity", which
    /// JSON has no numbers for and the page script reads back with Number().
    QByteArray pageJson(long long start, int count) const;

private:
    void writeRow(QByteArray &out, double time, const MeasuredValues::Row &row) const;

    QString m_path;
    std::shared_ptr<const MeasuredValues::Rows> m_rows;
    std::vector<const MeasuredValues::Rows::value_type *> m_index;
    std::vector<QByteArray> m_keyPrefixes;
    int m_apparentChargeColumn = -1;
    int m_grossPdRateColumn = -1;
};

using RecordStorePointer = std::shared_ptr<const RecordStore>;

} // namespace quillmere

Q_DECLARE_METATYPE(quillmere::RecordStorePointer)
