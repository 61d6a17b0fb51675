// The table of value names.
#include "quantitykeys.h"

#include <QtGlobal>

#include <limits>

namespace quillmere {

// Holds two constant tables and the lookups that read them. quantityKeys ties a value name to its
// description and cell; valueCells gives each cell its unit, print rule, group, flags and labels.
// Lookups by name scan the first table and use the cell found there as an index into the second.
// For printing, cellColumns() turns cells into data columns, and printedValue() then applies a
// cell's rule to one channel's block of a row. Each real cell belongs to exactly one name here,
// which lets cellKey() and cellOfKey() reverse each other.
const std::array<QuantityKey, 24> quantityKeys = {{
    {"apparentCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "IEC 60270 Apparent Charge (Q_IEC/WTD) [C]"), true,
     ApparentChargeCell},
    {"rmsVoltage", QT_TRANSLATE_NOOP("ReportConverter", "AC Input RMS Voltage [V]"), true,
     RmsVoltageCell},
    {"peakVoltage", QT_TRANSLATE_NOOP("ReportConverter", "AC Input Peak Voltage / Sqrt(2) [V]"),
     true, PeakVoltageCell},
    {"voltageFrequency", QT_TRANSLATE_NOOP("ReportConverter", "AC Input signal frequency [Hz]"),
     true, VoltageFrequencyCell},
    {"grossPDRate", QT_TRANSLATE_NOOP("ReportConverter", "total PD Rate [Pulses/s]"), true,
     NoValueCell},
    {"iecPDRate", QT_TRANSLATE_NOOP("ReportConverter", "PD Rate relevant for Q_IEC/WTD [Pulses/s]"),
     true, NoValueCell},
    {"peakCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "Maximum Charge of PD events in interval [C]"), true,
     PeakChargeCell},
    {"quadraticRate",
     QT_TRANSLATE_NOOP("ReportConverter", "Quadratic Rate D (from IEC 60270) [C²/s]"), true,
     NoValueCell},
    {"averageCharge", QT_TRANSLATE_NOOP("ReportConverter", "Average charge in interval [C]"), true,
     AverageChargeCell},
    {"apparentAverageCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "Average Q_IEC/WTD charge in interval [C]"), true,
     ApparentAverageChargeCell},
    {"minimumCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "Minimum Charge of PD events in interval [C]"), true,
     MinimumChargeCell},
    {"averageDischargePower",
     QT_TRANSLATE_NOOP("ReportConverter", "Average discharge power in interval [W]"), true,
     NoValueCell},
    {"averageDischargeCurrent",
     QT_TRANSLATE_NOOP("ReportConverter", "Average discharge current in interval [A]"), true,
     NoValueCell},
    {"pdPeakVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "Peak Voltage of PD events in interval [V]"), true,
     PdPeakVoltageCell},
    {"pdAverageVoltage", QT_TRANSLATE_NOOP("ReportConverter", "Average PD voltage in interval [V]"),
     true, PdAverageVoltageCell},
    {"dcVoltage", QT_TRANSLATE_NOOP("ReportConverter", "DC component of Voltage at AC input [V]"),
     true, DcVoltageCell},
    {"dcCurrent", QT_TRANSLATE_NOOP("ReportConverter", "DC component of Current at AC input [A]"),
     true, NoValueCell},
    {"peakCurrent", QT_TRANSLATE_NOOP("ReportConverter", "AC Input Peak Current / Sqrt(2) [A]"),
     true, NoValueCell},
    {"rmsCurrent", QT_TRANSLATE_NOOP("ReportConverter", "AC Input RMS Current [A]"), true,
     NoValueCell},
    {"quasiPeakFilterValue", QT_TRANSLATE_NOOP("ReportConverter", "RIV Quasi-Peak Voltage [V]"),
     true, RivCell},
    {"rivPulseRate", QT_TRANSLATE_NOOP("ReportConverter", "RIV pulse rate [Pulses/s]"), true,
     NoValueCell},
    {"rmsEffectiveFrequency",
     QT_TRANSLATE_NOOP("ReportConverter", "RIV effective frequency [Pulses/s]"), true, NoValueCell},
    {"peakFilterValue", QT_TRANSLATE_NOOP("ReportConverter", "RIV Peak Voltage [V]"), true,
     NoValueCell},
    {"rmsFilterValue", QT_TRANSLATE_NOOP("ReportConverter", "RIV RMS Voltage [V]"), false,
     NoValueCell},
}};

// Entries must stand in the order of the ValueCell enum: the code indexes this table by cell and
// does not compare the entry's own cell field. The option key can differ from the value name:
// RivCell is offered as "riv" but its data is named "quasiPeakFilterValue". Readers must expect
// nulls, as VoltageFrequencyCell has no presence flag, option key or diagram caption, and
// PeakVoltageCell has a symbol without a subscript.
const std::array<ValueCellKind, ValueCellCount> valueCells = {{
    {ApparentChargeCell, QuantityUnit::Charge, PrintRule::ZeroAsNaN, CellGroup::Pd,
     SeenFlag::ApparentCharge, &DeviceInfo::hasAnyQIec, "apparentCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "Q<sub>IEC/WTD</sub>"), "pd apparentCharge",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "Q"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "IEC/WTD")},
    {PeakChargeCell, QuantityUnit::Charge, PrintRule::NotZero, CellGroup::Pd, SeenFlag::PeakCharge,
     &DeviceInfo::hasAnyQPeak, "peakCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "|Q|<sub>Max</sub>"), "pd peakCharge",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "|Q|"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "Max")},
    {AverageChargeCell, QuantityUnit::Charge, PrintRule::NotZero, CellGroup::Pd,
     SeenFlag::AverageCharge, &DeviceInfo::hasAnyQAvg, "averageCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "|Q|<sub>Avg PD</sub>"), "pd averageCharge",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "|Q|"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "Avg PD")},
    {ApparentAverageChargeCell, QuantityUnit::Charge, PrintRule::NotZero, CellGroup::Pd,
     SeenFlag::ApparentAverageCharge, &DeviceInfo::hasAnyQIecAvg, "apparentAverageCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "|Q|<sub>Avg IEC/WTD</sub>"), "pd apparentAverageCharge",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "|Q|"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "Avg IEC/WTD")},
    {MinimumChargeCell, QuantityUnit::Charge, PrintRule::NotZero, CellGroup::Pd,
     SeenFlag::MinimumCharge, &DeviceInfo::hasAnyQMin, "minimumCharge",
     QT_TRANSLATE_NOOP("ReportConverter", "|Q|<sub>Min</sub>"), "pd minimumCharge",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "|Q|"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "Min")},
    {PdPeakVoltageCell, QuantityUnit::Voltage, PrintRule::NotZero, CellGroup::Pd,
     SeenFlag::PdPeakVoltage, &DeviceInfo::hasAnyPDPeak, "pdPeakVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "V&#770;<sub>PD</sub>"), "pd pdPeakVoltage",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "V&#770;"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "PD")},
    {PdAverageVoltageCell, QuantityUnit::Voltage, PrintRule::NotZero, CellGroup::Pd,
     SeenFlag::PdAverageVoltage, &DeviceInfo::hasAnyPDAvg, "pdAverageVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "V<sub>PD</sub>"), "pd pdAverageVoltage",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "V"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "PD")},
    {RivCell, QuantityUnit::Voltage, PrintRule::Positive, CellGroup::Riv, SeenFlag::Riv,
     &DeviceInfo::hasAnyRIV, "riv", QT_TRANSLATE_NOOP("ReportConverter", "V<sub>RIV</sub>"), "riv",
     nullptr, nullptr},
    {RmsVoltageCell, QuantityUnit::Voltage, PrintRule::Positive, CellGroup::Voltage,
     SeenFlag::RmsVoltage, &DeviceInfo::hasAnyV, "rmsVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "V<sub>RMS</sub>"), "v rmsVoltage",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "V"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "RMS")},
    {PeakVoltageCell, QuantityUnit::Voltage, PrintRule::Positive, CellGroup::Voltage,
     SeenFlag::PeakVoltage, &DeviceInfo::hasAnyVPeak, "peakVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "V&#770;/√2"), "v peakVoltage",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "V̂/√2"), nullptr},
    {DcVoltageCell, QuantityUnit::Voltage, PrintRule::NotZero, CellGroup::Voltage,
     SeenFlag::DcVoltage, &DeviceInfo::hasAnyVDC, "dcVoltage",
     QT_TRANSLATE_NOOP("ReportConverter", "V<sub>DC</sub>"), "v dcVoltage",
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "V"),
     QT_TRANSLATE_NOOP("ReportConverter::Handler", "DC")},
    {VoltageFrequencyCell, QuantityUnit::Frequency, PrintRule::PositiveWithRmsVoltage,
     CellGroup::Voltage, SeenFlag::Count, nullptr, nullptr,
     QT_TRANSLATE_NOOP("ReportConverter", "f<sub>V</sub>"), "fV", nullptr, nullptr},
}};

// Returns the first name with this cell, as a view of the table's literal that needs no freeing.
// Pass a real cell only: NoValueCell matches the first entry without a cell and gives
// "grossPDRate".
QLatin1String cellKey(ValueCell cell)
{
    for (const QuantityKey &entry : quantityKeys) {
        if (entry.cell == cell)
            return QLatin1String(entry.key);
    }
    return QLatin1String();
}

namespace {

// Walks valueCells rather than quantityKeys, so the names come out in column order and not in CSV
// order.
QStringList keysOfCells(CellGroup group, QuantityUnit unitLeftOut)
{
    QStringList keys;
    for (const ValueCellKind &kind : valueCells) {
        if (kind.group == group && kind.unit != unitLeftOut)
            keys.append(cellKey(kind.cell));
    }
    return keys;
}

} // namespace

// No PD cell has the unit Frequency, so nothing is filtered out here and all seven names of the
// group are returned.
QStringList pdQuantityKeys()
{
    return keysOfCells(CellGroup::Pd, QuantityUnit::Frequency);
}

// Gives rmsVoltage, peakVoltage and dcVoltage, in that order.
QStringList voltageQuantityKeys()
{
    // The frequency is a value of its own column, never the voltage column's choice.
    return keysOfCells(CellGroup::Voltage, QuantityUnit::Frequency);
}

// The match is exact and case-sensitive. A listed name without a cell, such as "iecPDRate", and an
// unknown name both give NoValueCell, so the result cannot tell them apart.
ValueCell cellOfKey(const QString &key)
{
    for (const QuantityKey &entry : quantityKeys) {
        if (key == QLatin1String(entry.key))
            return entry.cell;
    }
    return NoValueCell;
}

SeenFlag seenFlagOfKey(const QString &key)
{
    // This name has no cell, so the table lookup below would report no flag for it. It needs one
    // because channelHas() asks for it before it accepts an apparent charge.
    if (key == QLatin1String("grossPDRate"))
        return SeenFlag::GrossPDRate;
    const ValueCell cell = cellOfKey(key);
    // A RIV value counts by its rivData element, not by its name.
    if (cell == NoValueCell || cell == RivCell)
        return SeenFlag::Count;
    // The index is in range because NoValueCell, which equals ValueCellCount and lies one past the
    // end, has already returned. "voltageFrequency" gets this far and still yields SeenFlag::Count
    // from its table entry.
    return valueCells[cell].seen;
}

bool channelHas(const ValueSeenFlags &seen, int deviceId, ValueCell cell)
{
    // The range test comes first because it guards the table access after it. A cell without a
    // flag, such as the voltage frequency, is reported as missing even when the channel has such
    // values.
    if (cell >= ValueCellCount || valueCells[cell].seen == SeenFlag::Count)
        return false;
    // A channel with apparentCharge seen but no grossPDRate gives false here, while its peakCharge
    // is judged by its own flag alone.
    if (cell == ApparentChargeCell && !seen.seen(SeenFlag::GrossPDRate, deviceId))
        return false;
    return seen.seen(valueCells[cell].seen, deviceId);
}

// The result is indexed by cell, not by column: with rmsVoltage in column 0 and apparentCharge in
// column 1, entry ApparentChargeCell is 1, entry RmsVoltageCell is 0 and the other ten are -1.
std::array<int, ValueCellCount> cellColumns(const QHash<QString, int> &columnIndex)
{
    // Starts uninitialised; the loop has to fill every entry.
    std::array<int, ValueCellCount> columns;
    for (int cell = 0; cell < ValueCellCount; ++cell)
        columns[cell] = columnIndex.value(cellKey(ValueCell(cell)), -1);
    return columns;
}

// Works on one channel's block of one row. The cell must be a real one, since it indexes both
// arrays unchecked, and the columns must come from the same column index as the stored values.
std::optional<double> printedValue(const MeasuredValues::ChannelValues &values,
                                   const std::array<int, ValueCellCount> &columns, ValueCell cell)
{
    const int column = columns[cell];
    // Has to come before the read below: a column of -1 would turn into a huge index in the cast.
    if (!values.has(column))
        return std::nullopt;
    const double value = values.values[std::size_t(column)];
    switch (valueCells[cell].rule) {
    case PrintRule::ZeroAsNaN:
        // A NaN result is still a value, unlike the empty result for a missing one, so callers can
        // show the two differently. Negative values pass unchanged.
        return value == 0 ? std::numeric_limits<double>::quiet_NaN() : value;
    // Keeps negative values, which a DC voltage can have: -5 is printed, 0 leaves the cell empty.
    case PrintRule::NotZero:
        if (value != 0)
            return value;
        break;
    // Zero and negative values both leave the cell empty.
    case PrintRule::Positive:
        if (value > 0)
            return value;
        break;
    case PrintRule::PositiveWithRmsVoltage:
        // The fallback 0 makes a missing RMS voltage fail like a zero one: a frequency of 50 is
        // printed beside 230 V, but not beside 0 V or an empty voltage.
        if (value > 0 && values.valueOr(columns[RmsVoltageCell], 0) > 0)
            return value;
        break;
    }
    // Reached when a rule turned the stored value down; the caller gets the same empty result as
    // for a value that was never stored.
    return std::nullopt;
}

} // namespace quillmere
