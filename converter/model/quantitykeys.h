// The value names of a report (its quantity keys) and what the page, its print, the CSV export,
// the diagrams and the options know of each: one table that every consumer reads.
#pragma once

#include "deviceinfo.h"
#include "reportmodel.h"

#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillmere {

/// The twelve value cells of a channel, in column order.
enum ValueCell {
    ApparentChargeCell,
    PeakChargeCell,
    AverageChargeCell,
    ApparentAverageChargeCell,
    MinimumChargeCell,
    PdPeakVoltageCell,
    PdAverageVoltageCell,
    RivCell,
    RmsVoltageCell,
    PeakVoltageCell,
    DcVoltageCell,
    VoltageFrequencyCell,
    ValueCellCount,
    NoValueCell = ValueCellCount
};

enum class QuantityUnit { Charge, Voltage, Frequency };

/// When a printed cell shows its value.
enum class PrintRule {
    ZeroAsNaN, ///< always; an exact 0 is shown as NaN
    NotZero,
    Positive,
    PositiveWithRmsVoltage, ///< positive, and the row's rmsVoltage is positive as well
};

/// The group whose column span a cell takes.
enum class CellGroup { Pd, Riv, Voltage };

/// One value name.
struct QuantityKey
{
    const char *key;
    /// The CSV export's column description (translation context "ReportConverter").
    const char *description;
    /// Whether the name has a fixed place among the CSV columns (the order of the table).
    bool csvRanked;
    ValueCell cell;
};

/// What a value cell is.
struct ValueCellKind
{
    ValueCell cell;
    QuantityUnit unit;
    PrintRule rule;
    CellGroup group;
    /// The value-seen flag that the value's name sets (SeenFlag::Count: none).
    SeenFlag seen;
    /// The channel's presence flag, null for none.
    bool DeviceInfo::*presence;
    /// The name in the options' list of a channel's quantities, null when not offered.
    const char *optionKey;
    /// The header label, HTML (translation context "ReportConverter").
    const char *label;
    /// The classes of the page's body cell.
    const char *bodyClass;
    /// The diagram axis caption (translation context "ReportConverter::Handler"), null for a
    /// cell that has no diagram.
    const char *symbol;
    const char *subscript;
};

/// Every value name a report may carry that the converter knows, in CSV column order.
extern const std::array<QuantityKey, 24> quantityKeys;
/// The value cells, indexed by ValueCell.
extern const std::array<ValueCellKind, ValueCellCount> valueCells;

/// The value name of \a cell.
QLatin1String cellKey(ValueCell cell);
/// The value names of the PD cells, in column order (also the page's fallback order).
QStringList pdQuantityKeys();
/// The value names of the voltage cells a channel's voltage column may show, in column order.
QStringList voltageQuantityKeys();
/// The cell of the value name \a key, NoValueCell for a name without one.
ValueCell cellOfKey(const QString &key);
/// The value-seen flag the value name \a key sets, SeenFlag::Count for none.
SeenFlag seenFlagOfKey(const QString &key);
/// Whether channel \a deviceId has values of \a cell (a Q_IEC value needs a gross PD rate too).
bool channelHas(const ValueSeenFlags &seen, int deviceId, ValueCell cell);
/// The measured-values column of each cell's value name, -1 for none.
std::array<int, ValueCellCount> cellColumns(const QHash<QString, int> &columnIndex);
/// The value \a cell prints, or nothing when the cell stays empty.
std::optional<double> printedValue(const MeasuredValues::ChannelValues &values,
                                   const std::array<int, ValueCellCount> &columns, ValueCell cell);

} // namespace quillmere
