// The Measured Values table (the printed body) and the feed script that hands every row to the
// page's web worker as a JavaScript record. The viewer's live page carries neither the rows nor
// the printed body: its worker asks the "report" scheme for one page of records at a time.
#include "pagewriter.h"

#include "quantity.h"
#include "quantitykeys.h"
#include "reportformatting.h"
#include "translationmanager.h"
#include "valueformatter.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <vector>

using korvane::utilities::ValueFormatter;
namespace quantities = korvane::variables::quantities;
using quillmere::CellGroup;
using quillmere::MeasuredValues;
using quillmere::QuantityUnit;
using quillmere::ValueCell;
using quillmere::ValueCellCount;
using quillmere::valueCells;

namespace {

// The start of the feed script up to the opening bracket of the records, and its end from the
// closing bracket. The page script relies on this text.
const char feedScriptHead[] = "<script type=\"text/javascript\">\n"
                              R"js(                      function fn2workerURL(fn, arg) {
                      let blob = new Blob(['('+fn.toString()+')('+arg+')'], { type: 'application/javascript' })
                        return URL.createObjectURL(blob)
                      }

                    function workerFn(deviceInfo) {
                      let worker = self;

                      try {
                            self.importScripts("report:///ARVENKO/Quillmere/ReportViewer/js/ReportOptions.js")
                       } catch (error) {
                         console.error("error: ", error)
                       }

                      self.onmessage = event => {
                        worker.postMessage(makeDataTable(event.data))
                      };

                      self.deviceInfo = deviceInfo;
                      self.dataTable = [)js";
// The end of feedScriptHead that opens the inline records.
const char feedScriptRecordsOpening[] = "self.dataTable = [";
const char feedScriptTail[] = R"js(]
                      }

                      window.addEventListener("load",  () => {
                        window.worker = new Worker(fn2workerURL(workerFn, JSON.stringify(window.deviceInfo)))
                        window.worker.onerror = event => {
                            console.warn("error! " + event);
                        };

                        window.worker.onmessage = event => { finishDataTableUpdate(event.data); }
                       });
                    </script>)js";

std::atomic<quint64> conversionCounter {0};

struct ColumnSpans
{
    int pd = 4;
    int riv = 0;
    int voltage = 0;

    int of(CellGroup group) const
    {
        switch (group) {
        case CellGroup::Pd:
            return pd;
        case CellGroup::Riv:
            return riv;
        case CellGroup::Voltage:
            return voltage;
        }
        return 0;
    }
};

ColumnSpans columnSpans(bool hasRiv, bool hasVoltage)
{
    ColumnSpans spans;
    spans.pd = hasRiv && hasVoltage ? 1 : (!hasRiv && !hasVoltage ? 4 : 2);
    spans.riv = !hasRiv ? 0 : (hasVoltage ? 1 : 2);
    spans.voltage = hasVoltage ? 1 : 0;
    return spans;
}

/// C-locale number with up to six significant digits, as JavaScript reads it back.
/// std::to_chars writes what printf's "%.6g" writes ("1.5e-09"), without locale look-ups.
void writeNumber(QTextStream &out, double value)
{
    if (std::isnan(value)) {
        out << QLatin1String("NaN");
        return;
    }
    if (std::isinf(value)) {
        out << (value < 0 ? QLatin1String("-Infinity") : QLatin1String("Infinity"));
        return;
    }
    char buffer[32];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out << QLatin1String(buffer, int(result.ptr - buffer));
}

void writeInteger(QTextStream &out, int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out << QLatin1String(buffer, int(result.ptr - buffer));
}

QString headerCellClasses(ValueCell cell)
{
    const QLatin1String key = cellKey(cell);
    switch (valueCells[cell].group) {
    case CellGroup::Pd:
        return QLatin1String("absAnchor twoEm fixedWidth pd ") + key;
    case CellGroup::Riv:
        return QStringLiteral("fixedWidth riv absAnchor twoEm");
    case CellGroup::Voltage:
        if (cell == quillmere::VoltageFrequencyCell)
            return QStringLiteral("fixedWidth fV absAnchor twoEm");
        return QLatin1String("fixedWidth v ") + key + QLatin1String(" absAnchor twoEm");
    }
    return {};
}

/// The pieces of one channel's body cells, built once per table: the empty cell, and for each
/// value cell the markup in front of its value (closing the previous cell).
struct ChannelCells
{
    int deviceId = -1;
    QString empty;
    std::array<QString, ValueCellCount> open;
};

ChannelCells makeChannelCells(int deviceId, const ColumnSpans &spans)
{
    ChannelCells cells;
    cells.deviceId = deviceId;
    const QString id = QString::number(deviceId);
    cells.empty = QStringLiteral("<td colspan=\"4\" deviceId=\"%1\"/>").arg(id);
    for (int cell = 0; cell < ValueCellCount; ++cell) {
        const quillmere::ValueCellKind &kind = valueCells[cell];
        cells.open[cell] = (cell == 0 ? QString() : QStringLiteral("</div></td>"))
            + QStringLiteral("<td class=\"%1\" deviceId=\"%2\" colspan=\"%3\"><div>")
                  .arg(QLatin1String(kind.bodyClass), id, QString::number(spans.of(kind.group)));
    }
    return cells;
}

} // namespace

namespace quillmere {

void PageWriter::publishRecordStore(const QString &path)
{
    if (!m_recordStoreSink)
        return;
    m_recordStoreSink(std::make_shared<const RecordStore>(
        path, m_model.measuredValues.sharedRows(), m_model.columnKeys(),
        m_model.columnIndex.value(QStringLiteral("apparentCharge"), -1),
        m_model.columnIndex.value(QStringLiteral("grossPDRate"), -1)));
}

void PageWriter::writeLiveDataFeedScript()
{
    QTextStream &out = *m_out;
    const QString path = QStringLiteral("/records/%1").arg(++conversionCounter);
    // The worker of the complete page with no inline records and the path of its own.
    const QLatin1String head(feedScriptHead,
                             int(sizeof feedScriptHead - sizeof feedScriptRecordsOpening));
    out << head << QLatin1String("self.recordsUrl = \"report://") << path
        << QLatin1String("\";\n                      ") << QLatin1String(feedScriptRecordsOpening)
        << QLatin1String(feedScriptTail);
    out.flush();
    publishRecordStore(path);
}

void PageWriter::writeDataFeedScript()
{
    switch (m_pageMode) {
    case PageMode::Complete:
        break;
    case PageMode::Live:
        writeLiveDataFeedScript();
        return;
    case PageMode::Print:
    case PageMode::PrintFrame:
        // Printed from its print body only: no worker, no records; the store tells the rows.
        publishRecordStore(QString());
        return;
    }
    QTextStream &out = *m_out;

    // Record keys by column number, written as "name": once here instead of per value.
    std::vector<QString> keyPrefixes = m_model.columnKeys();
    for (QString &key : keyPrefixes) {
        if (!key.isNull())
            key = QLatin1Char('"') + key + QLatin1String("\":");
    }
    const int apparentChargeColumn
        = m_model.columnIndex.value(QStringLiteral("apparentCharge"), -1);
    const int grossPdRateColumn = m_model.columnIndex.value(QStringLiteral("grossPDRate"), -1);

    // The latest snapshot at or before a row's time gives the channel's PD quantity and
    // threshold; a channel keeps them through later snapshots that do not mention it.
    std::map<int, const quillmere::ChannelSettings *> currentSettings;

    out << QLatin1String(feedScriptHead);
    bool firstRecord = true;
    for (const auto &[time, row] : m_model.measuredValues.rows()) {
        const auto after = m_model.settingsHistory.upper_bound(time);
        const auto *snapshot
            = after == m_model.settingsHistory.begin() ? nullptr : &std::prev(after)->second;

        out << (firstRecord ? QLatin1String("{\"timestamp\":")
                            : QLatin1String(",\n{\"timestamp\":"));
        firstRecord = false;
        writeNumber(out, time);
        out << QLatin1String(",\"value\":{");
        bool firstChannel = true;
        for (const MeasuredValues::ChannelValues &channel : row) {
            const int deviceId = channel.deviceId;
            const quillmere::ChannelSettings *settings = nullptr;
            if (snapshot) {
                const auto entry = snapshot->find(deviceId);
                if (entry != snapshot->end())
                    currentSettings[deviceId] = &entry->second;
                const auto current = currentSettings.find(deviceId);
                if (current != currentSettings.end())
                    settings = current->second;
            }
            const bool isCharge = !settings || settings->pdQuantity == QLatin1String("Charge");

            if (!firstChannel)
                out << QLatin1Char(',');
            firstChannel = false;
            // A negative id is no valid bare key in a script object literal.
            if (deviceId < 0)
                out << QLatin1Char('"');
            writeInteger(out, deviceId);
            if (deviceId < 0)
                out << QLatin1Char('"');
            out << (isCharge ? QLatin1String(":{\"pdQuantity\":\"C\",\"pdThreshold\":\"")
                             : QLatin1String(":{\"pdQuantity\":\"V\",\"pdThreshold\":\""));
            writeNumber(out, settings ? settings->pdThreshold : 0.0);
            out << QLatin1String("\",");

            bool firstValue = true;
            quillmere::forEachRecordValue(
                channel, apparentChargeColumn, grossPdRateColumn,
                [&keyPrefixes](int column) { return std::size_t(column) < keyPrefixes.size(); },
                [&](int column, double value) {
                    if (!firstValue)
                        out << QLatin1Char(',');
                    firstValue = false;
                    out << keyPrefixes[std::size_t(column)];
                    writeNumber(out, value);
                });
            out << QLatin1Char('}');
        }
        out << QLatin1String("}}");
    }
    out << QLatin1String(feedScriptTail);
    out.flush();
}

void PageWriter::writeMeasuredValuesTable()
{
    QTextStream &out = *m_out;
    using quillmere::SeenFlag;

    writeTableStart(QLatin1String("data"),
                    QCoreApplication::translate("ReportConverter", "Measured Values"),
                    QLatin1String("<div id=\"nav\"/>"), QLatin1String(" class=\"dataValues\""));
    writeChannelHeaders(QLatin1String("dataHeader absAnchor twoEm"),
                        QLatin1String("serialNumber topRight"));
    out << QLatin1String("</tr><tr>");

    // The header counts only an RMS voltage as voltage; the body also a peak or DC voltage.
    std::vector<ChannelCells> channelCells;
    channelCells.reserve(m_model.devices.size());
    for (const auto &[deviceId, device] : m_model.devices) {
        Q_UNUSED(device);
        const bool hasRiv = m_model.valueSeen.seen(SeenFlag::Riv, deviceId);
        const bool hasRms = m_model.valueSeen.seen(SeenFlag::RmsVoltage, deviceId);
        const ColumnSpans headerSpans = columnSpans(hasRiv, hasRms);
        const QString id = QString::number(deviceId);
        for (int cell = 0; cell < ValueCellCount; ++cell) {
            out << QStringLiteral("<th class=\"%1\" scope=\"col\" colspan=\"%2\" "
                                  "deviceId=\"%3\"><div class=\"hoverable bottomLeft\">%4</div>"
                                  "</th>")
                       .arg(headerCellClasses(ValueCell(cell)),
                            QString::number(headerSpans.of(valueCells[cell].group)), id,
                            QCoreApplication::translate("ReportConverter", valueCells[cell].label));
        }
        const bool hasVoltage = hasRms || m_model.valueSeen.seen(SeenFlag::PeakVoltage, deviceId)
            || m_model.valueSeen.seen(SeenFlag::DcVoltage, deviceId);
        channelCells.push_back(makeChannelCells(deviceId, columnSpans(hasRiv, hasVoltage)));
    }
    out << QLatin1String("</tr></thead><tbody class=\"dataValuesPrint\">");

    const std::array<int, ValueCellCount> columns = quillmere::cellColumns(m_model.columnIndex);

    const std::unique_ptr<ValueFormatter> charge = makeReportFormatter(quantities::Charge, 0, 4, 3);
    const std::unique_ptr<ValueFormatter> voltage
        = makeReportFormatter(quantities::Voltage, 0, 4, 3);
    const std::unique_ptr<ValueFormatter> frequency
        = makeReportFormatter(quantities::Frequency, 0, 4, 3);
    const auto formatterFor = [&](QuantityUnit unit) -> const ValueFormatter & {
        switch (unit) {
        case QuantityUnit::Charge:
            return *charge;
        case QuantityUnit::Voltage:
            return *voltage;
        case QuantityUnit::Frequency:
            break;
        }
        return *frequency;
    };
    std::array<const ValueFormatter *, ValueCellCount> formatters;
    for (int cell = 0; cell < ValueCellCount; ++cell)
        formatters[cell] = &formatterFor(valueCells[cell].unit);
    const QLocale locale(korvane::utilities::TranslationManager::instance().locale());

    // The live page is printed from a page of its own, and the frame's rows are drawn apart
    // from it: their print bodies stay empty.
    const quillmere::MeasuredValues::Rows noRows;
    const bool withoutRows = m_pageMode == PageMode::Live || m_pageMode == PageMode::PrintFrame;
    const auto &printedRows = withoutRows ? noRows : m_model.measuredValues.rows();
    for (const auto &[time, row] : printedRows) {
        out << QLatin1String("<tr><td><div>+&#xA0;") << durationText(time, locale)
            << QLatin1String("</div></td>");
        // Both the row's channel blocks and the channels are sorted by id.
        auto block = row.cbegin();
        for (const ChannelCells &cells : channelCells) {
            while (block != row.cend() && block->deviceId < cells.deviceId)
                ++block;
            if (block == row.cend() || block->deviceId != cells.deviceId) {
                out << cells.empty;
                continue;
            }
            for (int cell = 0; cell < ValueCellCount; ++cell) {
                out << cells.open[cell];
                if (const std::optional<double> value
                    = printedValue(*block, columns, ValueCell(cell)))
                    out << formatters[cell]->format(QVariant(*value));
            }
            out << QLatin1String("</div></td>");
        }
        out << QLatin1String("</tr>");
    }

    out << QLatin1String("</tbody><tbody class=\"dataValuesDisplay\" /></table>");
    out.flush();
}

} // namespace quillmere
