// The assessment table: diagrams, pass/fail results and inception/extinction voltages per channel.
#include "pagewriter.h"
#include "reportformatting.h"
#include "svgdiagrams.h"

#include "valueformatter.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>
#include <limits>
#include <map>

using quillmere::DeviceStatus;
namespace quantities = korvane::variables::quantities;

namespace {

// Looks the text up in the ReportConverter context. Callers wrap their literals in
// QT_TRANSLATE_NOOP, since the translation tools cannot collect a text that reaches translate()
// through a variable.
QString trc(const char *text)
{
    return QCoreApplication::translate("ReportConverter", text);
}

// Exact comparison works because the marker is assigned as a constant and not computed. Turning it
// into NaN keeps the largest finite double, about 1.8e308, from being formatted as if it were a
// real threshold.
double notSetAsNaN(double value)
{
    return value == quillmere::thresholdNotSet ? std::numeric_limits<double>::quiet_NaN() : value;
}

// The last settings snapshot that holds the channel decides whether it measures PD as voltage.
bool channelUsesVoltagePd(
    const std::map<double, std::map<int, quillmere::ChannelSettings>> &settingsHistory,
    int deviceId)
{
    // Searches backwards instead of reading only the newest snapshot, because finish() removes
    // repeated settings and a channel may last appear much earlier. Any quantity other than
    // "Charge" counts as voltage; a channel without settings counts as charge.
    for (auto it = settingsHistory.rbegin(); it != settingsHistory.rend(); ++it) {
        const auto entry = it->second.find(deviceId);
        if (entry != it->second.end())
            return entry->second.pdQuantity != QLatin1String("Charge");
    }
    return false;
}

// The latest status of the channel for which \a hasEntry holds.
template<typename Predicate>
const DeviceStatus *latestStatus(const std::map<double, std::map<int, DeviceStatus>> &statusHistory,
                                 int deviceId, Predicate hasEntry)
{
    // An older status is used when the newest one has no entry of the wanted kind, so a result for
    // one threshold index is still found after later statuses that leave it out. The returned
    // pointer refers into the model's history and is null when nothing matches.
    for (auto it = statusHistory.rbegin(); it != statusHistory.rend(); ++it) {
        const auto entry = it->second.find(deviceId);
        if (entry != it->second.end() && hasEntry(entry->second))
            return &entry->second;
    }
    return nullptr;
}

// Result of one channel for one threshold index. The NaN defaults stand for an unknown voltage, so
// a default-constructed result gives a cell with both voltages shown as unknown.
struct IncExtResult
{
    bool lockedIn = false;
    double extinction = std::numeric_limits<double>::quiet_NaN();
    double inception = std::numeric_limits<double>::quiet_NaN();
};

} // namespace

namespace quillmere {

// Writes one column per device after a leading header column. Each row walks the same id-ordered
// device map and writes a cell for every device, even an empty one, because the columns line up
// only by their order.
void PageWriter::writeAssessmentTable()
{
    QTextStream &out = *m_out;
    out << QStringLiteral("<table id=\"assessment\" class=\"assessment\"><caption><span>%1</span>"
                          "</caption><thead><tr><th scope=\"col\" class=\"timeHeader\"/>")
               .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "Assessment")));
    // The multi-argument arg() replaces all placeholders in one pass, so a device name that itself
    // contains %3 stays as it is. Chained calls would replace it with the serial number. Name and
    // serial number are escaped since they come from the report.
    for (const auto &[id, device] : m_model.devices)
        out << QStringLiteral("<th class=\"absAnchor twoEm\" scope=\"col\" deviceId=\"%1\"><div "
                              "class=\"hoverable bottomLeft\">%2</div><span class=\"topRight "
                              "serialNumber\">%3</span></th>")
                   .arg(QString::number(id), device.name.toHtmlEscaped(),
                        device.serialNumber.toHtmlEscaped());

    const QString rmsVoltage = QStringLiteral("rmsVoltage");
    const QString apparentCharge = QStringLiteral("apparentCharge");
    // The translated heading is inserted without escaping because it carries markup of its own,
    // the line break and the subscript.
    out << QStringLiteral("</tr></thead><tbody><tr id=\"timeDiagrams\" class=\"timeDiagrams\"><th "
                          "class=\"timeHeader\" scope=\"row\"><span>%1</span></th>")
               .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "PD(t)<br />V<sub></sub>(t)")));
    // One of the two quantities is enough for a diagram over time.
    for (const auto &[id, device] : m_model.devices) {
        if (device.hasAnyQIec || device.hasAnyV) {
            out << QStringLiteral("<td deviceId=\"%1\">").arg(id);
            writeTimeDiagram(out, m_model, id, rmsVoltage, apparentCharge);
            out << QLatin1String("</td>\n");
        } else {
            out << QStringLiteral("<td deviceId=\"%1\" />").arg(id);
        }
    }
    out << QStringLiteral(
               "</tr><tr id=\"qvDiagrams\" class=\"qvDiagrams\"><th class=\"timeHeader\" "
               "scope=\"row\"><span>%1</span></th>")
               .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "PD(V)")));
    // Charge is plotted against voltage here, so both must be present, unlike in the row above. A
    // channel with charge but no voltage gets a time diagram and an empty cell here.
    for (const auto &[id, device] : m_model.devices) {
        if (device.hasAnyQIec && device.hasAnyV) {
            out << QStringLiteral("<td deviceId=\"%1\">").arg(id);
            writeQvDiagram(out, m_model, id, rmsVoltage, apparentCharge);
            out << QLatin1String("</td>\n");
        } else {
            out << QStringLiteral("<td deviceId=\"%1\" />").arg(id);
        }
    }
    out << QLatin1String("</tr>\n");

    // The row writer is passed as a member function pointer, so both threshold sections share the
    // heading and the split by PD mode.
    if (!m_model.passFailThresholds.empty()) {
        writeThresholdSection(QLatin1String("passFailAssessment"),
                              QT_TRANSLATE_NOOP("ReportConverter", "Pass/Fail assessments"),
                              &PageWriter::writePassFailRows);
    }
    if (!m_model.incExtThresholds.empty()) {
        writeThresholdSection(QLatin1String("incExtAssessment"),
                              QT_TRANSLATE_NOOP("ReportConverter", "Inception/Extinction voltages"),
                              &PageWriter::writeIncExtRows);
    }
    out << QLatin1String("</tbody></table>");
    // QTextStream buffers its output; flushing hands the table on before anything else is written
    // to the same target by another route.
    out.flush();
}

// Writes a heading row and then up to two sets of rows. The empty first cell and the colspan,
// equal to the number of devices, together cover the full table width. The heading arrives
// untranslated and is translated here.
void PageWriter::writeThresholdSection(QLatin1String id, const char *heading,
                                       void (PageWriter::*writeRows)(bool millivolt))
{
    *m_out << QStringLiteral("<tr id=\"%1\" class=\"%1\"><th/><th class=\"interlopedHeader\" "
                             "colspan=\"%2\"><span>%3</span></th></tr>")
                  .arg(id, QString::number(m_model.devices.size()), trc(heading));
    // Settings with and without the mV PD mode each have rows of their own.
    if (m_model.hasSettingsWithoutMvMode)
        (this->*writeRows)(false);
    // The model's flags decide which sets of rows appear, while the row writers pick the channels
    // for each set by their PD quantity. Both sets can follow each other under one heading.
    if (m_model.hasSettingsWithMvMode)
        (this->*writeRows)(true);
}

// Writes one row per pass/fail threshold index. With channel 1 measuring charge and channel 2
// voltage, the call with false can show a result for channel 1 and writes "Not evaluated" for
// channel 2; the call with true does the reverse.
void PageWriter::writePassFailRows(bool millivolt)
{
    QTextStream &out = *m_out;
    const auto thresholdFormatter
        = makeReportFormatter(millivolt ? quantities::Voltage : quantities::Charge, 0, 4, 3);
    // The voltage threshold is a voltage in both modes, so it needs a formatter apart from that of
    // the PD threshold, whose quantity changes with the mode.
    const auto voltageFormatter = makeReportFormatter(quantities::Voltage, 0, 4, 3);

    // Only channels of this row's PD mode are evaluated.
    std::map<int, bool> evaluated;
    // Worked out once before the loop, since each lookup searches the settings history and the
    // answer does not depend on the threshold index.
    for (const auto &entry : m_model.devices)
        evaluated[entry.first]
            = channelUsesVoltagePd(m_model.settingsHistory, entry.first) == millivolt;

    for (const auto &[set, thresholds] : m_model.passFailThresholds) {
        const double threshold
            = notSetAsNaN(millivolt ? thresholds.mVThreshold : thresholds.threshold);
        out << QStringLiteral("<tr class=\"passFailAssessment\"><th class=\"timeHeader\" "
                              "scope=\"row\"><div>%1<br/><span class=\"chargeThreshold\">%2</span>"
                              "</div>")
                   .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "PD Threshold:")),
                        thresholdFormatter->format(QVariant(threshold)));
        // A voltage threshold of 0 is left out just like one that was not set.
        if (thresholds.voltageThreshold != 0
            && thresholds.voltageThreshold != quillmere::thresholdNotSet)
            out << QStringLiteral("<div>%1<br/><span class=\"voltageThreshold\">%2</span></div>")
                       .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "Voltage Threshold:")),
                            voltageFormatter->format(QVariant(thresholds.voltageThreshold)));
        out << QLatin1String("</th>");

        // The lambda below needs a plain variable, as C++17 does not allow a structured binding to
        // be captured.
        const int n = set;
        for (const auto &entry : m_model.devices) {
            const int id = entry.first;
            QString result;
            if (evaluated[id]) {
                // The map key of the thresholds is also the key of the results inside a status.
                // The predicate accepts only a status that has this key, so at() below cannot
                // throw.
                const DeviceStatus *status
                    = latestStatus(m_model.statusHistory, id, [n](const DeviceStatus &s) {
                          return s.passFailStatus.count(n) > 0;
                      });
                if (status)
                    result = status->passFailStatus.at(n);
            }
            // An empty result, from a channel of the other mode or without a status, and any text
            // other than exactly "fail" or "pass" end up as not evaluated.
            QLatin1String cssClass("passFailTestDisabled");
            QString text;
            if (result == QLatin1String("fail")) {
                cssClass = QLatin1String("passFailTestFail");
                text = trc(QT_TRANSLATE_NOOP("ReportConverter", "FAIL"));
            } else if (result == QLatin1String("pass")) {
                cssClass = QLatin1String("passFailTestPass");
                text = trc(QT_TRANSLATE_NOOP("ReportConverter", "PASS"));
            } else {
                text = trc(QT_TRANSLATE_NOOP("ReportConverter", "Not evaluated"));
            }
            out << QStringLiteral("<td class=\"passFailCell\" deviceId=\"%1\"><span class=\"%2\">%3"
                                  "</span></td>")
                       .arg(QString::number(id), cssClass, text);
        }
        out << QLatin1String("</tr>");
    }
}

// Writes the inception and extinction voltages, with one row per threshold index and distinct
// lock-in voltage. Channels are first sorted into groups by lock-in voltage, then each group
// becomes a row that still has a cell for every device.
void PageWriter::writeIncExtRows(bool millivolt)
{
    QTextStream &out = *m_out;
    const auto thresholdFormatter
        = makeReportFormatter(millivolt ? quantities::Voltage : quantities::Charge, 0, 4, 3);
    const auto voltageFormatter = makeReportFormatter(quantities::Voltage, 0, 4, 3);
    const QString unknown = trc(QT_TRANSLATE_NOOP("ReportConverter", "--"));
    const QString separator = trc(QT_TRANSLATE_NOOP("ReportConverter", "/"));
    // Used for both voltages, so NaN and infinity appear as the unknown text instead of reaching
    // the formatter.
    const auto voltageText = [&](double v) {
        return std::isfinite(v) ? voltageFormatter->format(QVariant(v)) : unknown;
    };

    std::map<int, bool> sameMode;
    for (const auto &entry : m_model.devices)
        sameMode[entry.first]
            = channelUsesVoltagePd(m_model.settingsHistory, entry.first) == millivolt;

    for (const auto &[set, history] : m_model.incExtThresholds) {
        const int n = set;
        // Stays NaN if the index has no thresholds at all. Otherwise the last entry of the
        // time-ordered history supplies the threshold, so earlier values for the same index are
        // not shown.
        double threshold = std::numeric_limits<double>::quiet_NaN();
        if (!history.empty()) {
            const quillmere::IncExtThresholds &latest = history.rbegin()->second;
            threshold = notSetAsNaN(millivolt ? latest.mVThreshold : latest.threshold);
        }
        // Ends inside the open header cell, so that a group can add its lock-in voltage before the
        // cell is closed. Every row of this threshold index begins with the same text.
        const QString thresholdRowStart
            = QStringLiteral("<tr class=\"incExtAssessment\"><th class=\"timeHeader\" "
                             "scope=\"row\"><div>%1<br/><span class=\"chargeThreshold\">%2"
                             "</span></div>")
                  .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "PD Threshold:")),
                       thresholdFormatter->format(QVariant(threshold)));

        // Lock-in voltage -> channel -> result; -1 collects the results without lock-in voltage.
        std::map<double, std::map<int, IncExtResult>> groups;
        // Suppose channels 1 and 2 both have lock-in voltage 5000 and channel 3 has none. The
        // groups are then -1 with channel 3 and 5000 with channels 1 and 2, which gives two rows,
        // the one without lock-in voltage first.
        for (const auto &entry : m_model.devices) {
            const int id = entry.first;
            if (!sameMode[id])
                continue;
            const DeviceStatus *status
                = latestStatus(m_model.statusHistory, id, [n](const DeviceStatus &s) {
                      return s.inceptionVoltage.count(n) > 0;
                  });
            // A channel without an inception voltage for this index joins no group, even if an
            // extinction voltage is recorded for it.
            if (!status)
                continue;
            IncExtResult result;
            result.inception = status->inceptionVoltage.at(n);
            // The extinction voltage may be missing when only inception was recorded; it then
            // stays NaN and the cell shows the inception voltage beside the unknown text.
            const auto extinction = status->extinctionVoltage.find(n);
            if (extinction != status->extinctionVoltage.end())
                result.extinction = extinction->second;
            const auto lockIn = status->lockInVoltage.find(n);
            const auto incExtStatus = status->inceptionExtinctionStatus.find(n);
            // Only finite voltages may become keys: NaN compares as neither less nor greater than
            // any number and would break the ordering of the map. Other channels go to the -1
            // group and keep lockedIn false.
            if (lockIn != status->lockInVoltage.end() && std::isfinite(lockIn->second)) {
                result.lockedIn = incExtStatus != status->inceptionExtinctionStatus.end()
                    && (incExtStatus->second == QLatin1String("inception occurred")
                        || incExtStatus->second == QLatin1String("extinction occurred"));
                groups[lockIn->second][id] = result;
            } else {
                groups[-1][id] = result;
            }
        }

        // Without any result the loop over the groups would write nothing, so a single row with
        // unknown values keeps the threshold visible.
        if (groups.empty()) {
            out << thresholdRowStart << QLatin1String("</th>");
            for (const auto &entry : m_model.devices)
                out << QStringLiteral("<td class=\"incExtCell\" deviceId=\"%1\"><div><span "
                                      "class=\"inceptionUnknown\">%2</span><span "
                                      "class=\"incExtSeparator\">%3</span><span "
                                      "class=\"extinctionUnknown\">%4</span></div></td>")
                           .arg(QString::number(entry.first), unknown, separator, unknown);
            out << QLatin1String("</tr>");
            continue;
        }

        for (const auto &[lockInVoltage, results] : groups) {
            out << thresholdRowStart;
            // The -1 key is a marker and not a voltage, so its row gets no lock-in line.
            if (lockInVoltage != -1)
                out << QStringLiteral("<div>%1<br/><span class=\"voltageThreshold\">%2</span>"
                                      "</div>")
                           .arg(trc(QT_TRANSLATE_NOOP("ReportConverter", "Lock-in voltage:")),
                                voltageFormatter->format(QVariant(lockInVoltage)));
            out << QLatin1String("</th>");
            for (const auto &entry : m_model.devices) {
                const auto found = results.find(entry.first);
                // A device that belongs to another group or to none gets an empty result, and so
                // both voltages as unknown. In the example above, channel 3 is unknown in the row
                // for 5000.
                const IncExtResult result = found != results.end() ? found->second : IncExtResult();
                // Placeholders are filled by number and not by position, so %7 near the start
                // takes the last argument, the lock-in class, which is empty for a channel not
                // locked in.
                out << QStringLiteral("<td class=\"incExtCell %7\" deviceId=\"%1\"><div><span "
                                      "class=\"%2\">%3</span><span class=\"incExtSeparator\">%4"
                                      "</span><span class=\"%5\">%6</span></div></td>")
                           .arg(QString::number(entry.first),
                                QLatin1String(std::isfinite(result.inception) ? "inceptionKnown"
                                                                              : "inceptionUnknown"),
                                voltageText(result.inception), separator,
                                QLatin1String(std::isfinite(result.extinction)
                                                  ? "extinctionKnown"
                                                  : "extinctionUnknown"),
                                voltageText(result.extinction),
                                QLatin1String(result.lockedIn ? "lockedInIncExt" : ""));
            }
            out << QLatin1String("</tr>");
        }
    }
}

} // namespace quillmere
