// The Calibration/Configuration table: one row per settings snapshot, one cell per channel.
#include "pagewriter.h"
#include "reportformatting.h"

#include "quantity.h"
#include "translationmanager.h"
#include "valueformatter.h"

#include <QCoreApplication>
#include <QTextStream>

#include <boost/variant/apply_visitor.hpp>
#include <boost/variant/static_visitor.hpp>

using korvane::utilities::ValueFormatter;
namespace quantities = korvane::variables::quantities;

namespace {

// Streams the calibration history as HTML: one pass over the device map for the headings, then one
// pass over it for each history entry. Both passes must walk the same map, or cells no longer
// stand under their headings. The formatters are built once per table and shared by the cells, and
// the threshold formatter is switched between charge and voltage in each cell. A cell takes its
// content from the channel's flags and optional parts, and two Boost visitors deal with the filter
// kinds. Translated texts go in as raw HTML because several hold tags or entities, while model
// texts are escaped.
const QLatin1String pdClasses("pd apparentCharge peakCharge averageCharge apparentAverageCharge "
                              "minimumCharge pdPeakVoltage pdAverageVoltage");

// The number carries no unit of its own, so the caller must pass the formatter whose quantity fits
// the value.
QString formatted(const ValueFormatter &formatter, double value)
{
    return formatter.format(QVariant(value));
}

/// The PD filter description inside the channel's main block.
struct FilterSettingsWriter : boost::static_visitor<>
{
    // The visitor only borrows the stream and formatters. It lives for a single apply_visitor
    // call, so the references cannot outlast their targets.
    QTextStream &out;
    const ValueFormatter &frequency;
    const ValueFormatter &time;

    FilterSettingsWriter(QTextStream &stream, const ValueFormatter &frequencyFormatter,
                         const ValueFormatter &timeFormatter)
        : out(stream), frequency(frequencyFormatter), time(timeFormatter)
    { }

    void operator()(const quillmere::FreqDomainSettings &filter) const
    {
        out << QStringLiteral("<span>%1&#xA0;=&#xA0;%2<br/>")
                   .arg(QCoreApplication::translate("ReportConverter", "f<sub>m</sub>"),
                        formatted(frequency, filter.centerFrequency));
        // Without a threeBand value the text goes straight from the centre frequency to the
        // bandwidth.
        if (filter.threeBand) {
            out << QStringLiteral("<span>%1&#xA0;=&#xA0;%2<br/>%3&#xA0;=&#xA0;%4</span><p "
                                  "class=\"tBandFilter\">%5</p>")
                       .arg(
                           QCoreApplication::translate("ReportConverter", "f<sub>AUX&#xA0;I</sub>"),
                           formatted(frequency, filter.threeBand->auxIFrequency),
                           QCoreApplication::translate("ReportConverter",
                                                       "f<sub>AUX&#xA0;II</sub>"),
                           formatted(frequency, filter.threeBand->auxIIFrequency),
                           QCoreApplication::translate("ReportConverter", "Using 3-Band filter."));
        }
        out << QStringLiteral("%1&#xA0;=&#xA0;%2<br/></span>")
                   .arg(QCoreApplication::translate("ReportConverter", "&#x0394;f"),
                        formatted(frequency, filter.bandwidth));
    }

    void operator()(const quillmere::TimeDomainSettings &filter) const
    {
        // The integration window is given relative to the trigger, so its start is the negated
        // trigger position. With an interval of 1.0 and a trigger position of 0.3, t1 is -0.3 and
        // t2 is 0.7; t2 minus t1 equals the interval.
        const double t1 = -filter.triggerPosition;
        const double t2 = filter.interval - filter.triggerPosition;
        out << QStringLiteral("<span class=\"timeDomainFilter\">%1</span><br/><span>%2&#xA0;=&#xA0;"
                              "%3<br/>%4&#xA0;=&#xA0;%5<br/></span>")
                   .arg(QCoreApplication::translate("ReportConverter",
                                                    "Using time-domain integration."),
                        QCoreApplication::translate("ReportConverter", "t<sub>1</sub>"),
                        formatted(time, t1),
                        QCoreApplication::translate("ReportConverter", "t<sub>2</sub>"),
                        formatted(time, t2));
    }
};

/// The 3FREQ and 3PARD notes; time-domain integration has none.
struct BackTransformationNotesWriter : boost::static_visitor<>
{
    QTextStream &out;

    explicit BackTransformationNotesWriter(QTextStream &stream) : out(stream) { }

    void operator()(const quillmere::FreqDomainSettings &filter) const
    {
        // The two flags are tested independently, so a channel can carry both notes, 3FREQ first.
        if (filter.backTransformed) {
            out << QStringLiteral("<div class=\"tFreqBackTransformed\">%1</div>")
                       .arg(QCoreApplication::translate("ReportConverter",
                                                        "Under 3FREQ back-transformation."));
        }
        if (filter.threePardBackTransformed) {
            out << QStringLiteral("<div class=\"tPardBackTransformed\">%1</div>")
                       .arg(QCoreApplication::translate("ReportConverter",
                                                        "Under 3PARD back-transformation."));
        }
    }

    // Must stay although it does nothing: apply_visitor needs a call operator for each type the
    // variant can hold, and the build fails without it.
    void operator()(const quillmere::TimeDomainSettings &) const { }
};

void writeFilterSettings(QTextStream &out, const quillmere::FilterSettings &filter,
                         const ValueFormatter &frequency, const ValueFormatter &time)
{
    // Picks the overload by the type the variant holds at run time. The visitor can be a temporary
    // because its call operators are const.
    boost::apply_visitor(FilterSettingsWriter(out, frequency, time), filter);
}

void writeBackTransformationNotes(QTextStream &out, const quillmere::FilterSettings &filter)
{
    boost::apply_visitor(BackTransformationNotesWriter(out), filter);
}

// Inserts the text unescaped, so pass only translated strings; text from the report has to go
// through nonCompliance(), which escapes it.
QString paragraph(QLatin1String cssClass, const QString &text)
{
    return QStringLiteral("<p class=\"%1\">%2</p>").arg(cssClass, text);
}

// Puts the reported state behind the sentence so the reader sees the reason: the state "Overload"
// gives "...: Overload." The IEEE texts use this too and so share the iecNonCompliant class.
QString nonCompliance(const QString &text, const QString &state)
{
    return QStringLiteral("<p class=\"iecNonCompliant\">%1: %2.</p>")
        .arg(text, state.toHtmlEscaped());
}

QString iecParagraph(const QString &state)
{
    // The lower-case copy serves the comparisons only; a non-compliant state is printed in its
    // original spelling.
    const QString lower = state.toLower();
    if (lower == QLatin1String("compliant")) {
        return paragraph(
            QLatin1String("iecCompliant"),
            QCoreApplication::translate("ReportConverter", "Measurement complies with IEC 60270."));
    }
    // Two wordings of the state mean the same here, and both count as compliant but uncalibrated.
    if (lower == QLatin1String("calibration is required")
        || lower == QLatin1String("needs calibration")) {
        return paragraph(QLatin1String("iecNeedsCalib"),
                         QCoreApplication::translate(
                             "ReportConverter",
                             "Measurement complies with IEC 60270 but has not been calibrated."));
    }
    // Any state not matched above ends here, so an unknown wording is reported as non-compliant
    // with its text shown.
    return nonCompliance(
        QCoreApplication::translate("ReportConverter",
                                    "Measurement does not comply with IEC 60270 recommendations"),
        state);
}

// Unlike IEC, "needs calibration" is not a recognised IEEE state.
QString ieeeParagraph(const QString &state)
{
    // Works as in iecParagraph() and reuses the same CSS classes. "Needs calibration" matches
    // neither test below and is printed as a non-compliance with that text.
    const QString lower = state.toLower();
    if (lower == QLatin1String("compliant")) {
        return paragraph(QLatin1String("iecCompliant"),
                         QCoreApplication::translate(
                             "ReportConverter", "Measurement complies with IEEE recommendations."));
    }
    if (lower == QLatin1String("calibration is required")) {
        return paragraph(
            QLatin1String("iecNeedsCalib"),
            QCoreApplication::translate("ReportConverter",
                                        "Measurement complies with IEEE "
                                        "recommendations but has not been calibrated."));
    }
    return nonCompliance(
        QCoreApplication::translate("ReportConverter",
                                    "Measurement does not comply with IEEE recommendations"),
        state);
}

void writeCompliance(QTextStream &out, const quillmere::DeviceStatus &status)
{
    // An empty state means there is nothing to report for that standard, so its block is left out.
    // The two standards are tested separately, and either can appear alone.
    if (!status.iec60270ComplianceState.isEmpty()) {
        out << QLatin1String("<div class=\"iecCompliance\">")
            << iecParagraph(status.iec60270ComplianceState) << QLatin1String("</div>\n");
    }
    if (!status.ieeeC57113ComplianceState.isEmpty()) {
        out << QLatin1String("<div class=\"ieeeCompliance\">")
            << ieeeParagraph(status.ieeeC57113ComplianceState) << QLatin1String("</div>\n");
    }
}

// A const reference to this struct still allows changes to the formatters, because constness does
// not pass through unique_ptr. writeChannelCell() relies on that to set the threshold quantity.
struct ConfigurationFormatters
{
    std::unique_ptr<ValueFormatter> time;
    std::unique_ptr<ValueFormatter> frequency;
    std::unique_ptr<ValueFormatter> threshold;
    std::unique_ptr<ValueFormatter> factor;
};

// Writes one complete td. The order is main block, RIV block, compliance, back-transformation
// notes. The shared threshold formatter keeps the quantity of the last cell, so it has to be set
// again for each channel before the threshold is printed.
void writeChannelCell(QTextStream &out, int deviceId, const quillmere::ChannelSettings &settings,
                      const ConfigurationFormatters &formatters)
{
    // Only the exact text "Charge" is a charge threshold; every other PD quantity is a voltage.
    formatters.threshold->setQuantity(
        settings.pdQuantity == QLatin1String("Charge") ? quantities::Charge : quantities::Voltage);
    const QString id = QString::number(deviceId);

    // The device id goes on both the cell and the inner block. A gating channel gets the class
    // "gating" in place of the PD classes, so selectors on those classes do not match its main
    // block.
    out << QStringLiteral("<td deviceId=\"%1\"><div class=\"%2\" deviceId=\"%1\">")
               .arg(id, settings.isGating ? QLatin1String("gating") : pdClasses);

    // mvPdMode has three states. Absent prints no mode note, present prints it, and only present
    // and true also replaces the filter description with the bypass text.
    const bool filterBypassed = settings.mvPdMode && *settings.mvPdMode;
    if (settings.mvPdMode) {
        out << QStringLiteral("<span class=\"milliVoltPdMode\">%1</span><br/>")
                   .arg(QCoreApplication::translate("ReportConverter",
                                                    "Using mV PD measurement mode."));
    }
    if (filterBypassed) {
        out << QStringLiteral("<span>%1</span><br/>")
                   .arg(QCoreApplication::translate("ReportConverter", "Bypassing PD Filter"));
    } else {
        writeFilterSettings(out, settings.filter, *formatters.frequency, *formatters.time);
    }

    // A gating channel shows this note in place of the threshold and divider factor; its filter
    // description above is still written.
    if (settings.isGating) {
        out << QStringLiteral("<p class=\"gatingChannel\">%1</p>")
                   .arg(QCoreApplication::translate("ReportConverter",
                                                    "Configured as active gating channel."));
    } else {
        out << QStringLiteral("<span class=\"%1\" deviceId=\"%2\">%3&#xA0;=&#xA0;%4<br/>"
                              "%5&#xA0;=&#xA0;%6</span>")
                   .arg(pdClasses, id,
                        QCoreApplication::translate("ReportConverter", "PD<sub>Thresh</sub>"),
                        formatted(*formatters.threshold, settings.pdThreshold),
                        QCoreApplication::translate("ReportConverter", "k<sub>PD</sub>"),
                        formatted(*formatters.factor, settings.pdInputDividerFactor));
    }
    out << QLatin1String("</div>\n");

    // RIV gets a block of its own after the main one is closed. It needs RIV settings on a channel
    // that is not gating. The frequency and bandwidth come from those settings, but the divider
    // factor is stored on the channel itself.
    if (settings.riv && !settings.isGating) {
        out << QStringLiteral("<div class=\"riv\" deviceId=\"%1\">%2&#xA0;=&#xA0;%3<br/>"
                              "%4&#xA0;=&#xA0;%5<br/>%6&#xA0;=&#xA0;%7</div>")
                   .arg(id, QCoreApplication::translate("ReportConverter", "f<sub>RIV</sub>"),
                        formatted(*formatters.frequency, settings.riv->frequency),
                        QCoreApplication::translate("ReportConverter", "&#x0394;f<sub>RIV</sub>"),
                        formatted(*formatters.frequency, settings.riv->bandwidth),
                        QCoreApplication::translate("ReportConverter", "k<sub>RIV</sub>"),
                        formatted(*formatters.factor, settings.rivDividerFactor));
    }

    if (!settings.isGating && settings.status)
        writeCompliance(out, *settings.status);

    // Runs for each cell, gating and bypassed channels included, since it depends on the filter
    // settings alone.
    writeBackTransformationNotes(out, settings.filter);
    out << QLatin1String("</td>\n");
}

} // namespace

namespace quillmere {

void PageWriter::writeConfigurationTable()
{
    // Without an output stream there is nothing to write to, and the dereference below would be
    // invalid.
    if (!m_out)
        return;
    QTextStream &out = *m_out;

    out << QStringLiteral("<table id=\"configuration\" class=\"configuration\"><caption><span>%1"
                          "</span></caption><thead><tr><th class=\"timeHeader absAnchor twoEm\" "
                          "scope=\"col\" rowspan=\"1\"><div class=\"bottomLeft\">%2</div></th>")
               .arg(QCoreApplication::translate("ReportConverter", "Calibration/Configuration"),
                    QCoreApplication::translate("ReportConverter", "Time"));
    for (const auto &[deviceId, device] : m_model.devices) {
        // The arg() overload with several strings fills all places in one pass, so a device name
        // that contains "%3" is printed as it stands. Chained arg() calls would replace it.
        out << QStringLiteral("<th class=\"absAnchor twoEm\" scope=\"col\" colspan=\"1\" "
                              "deviceId=\"%1\"><div class=\"bottomLeft\">%2</div><span "
                              "class=\"serialNumber topRight\">%3</span></th>")
                   .arg(QString::number(deviceId), device.name.toHtmlEscaped(),
                        device.serialNumber.toHtmlEscaped());
    }
    out << QLatin1String("</tr></thead><tbody>");

    // The order must match the members of ConfigurationFormatters, as all four have the same type
    // and a swap would still compile. The charge quantity of the third is only a start value that
    // writeChannelCell() overwrites.
    const ConfigurationFormatters formatters {
        makeReportFormatter(quantities::Time, 0x40, 4, 3),
        makeReportFormatter(quantities::Frequency, 0, 3, 3),
        makeReportFormatter(quantities::Charge, 0, 3, 3),
        makeReportFormatter(korvane::variables::Quantity(), 0, 3, 3),
    };
    const QLocale locale(korvane::utilities::TranslationManager::instance().locale());

    int snapshotNumber = 0;
    // Rows follow the time order of the history. The counter starts at 1, so the first row has the
    // class "setting1".
    for (const auto &[time, snapshot] : m_model.settingsHistory) {
        ++snapshotNumber;
        out << QStringLiteral("<tr class=\"setting%1\"><td>").arg(snapshotNumber)
            << QStringLiteral("<div class=\"hoverable\">+&#xA0;%1</div></td>")
                   .arg(durationText(time, locale));
        for (const auto &[deviceId, device] : m_model.devices) {
            Q_UNUSED(device);
            const auto settings = snapshot.find(deviceId);
            // A channel that the snapshot does not mention still gets an empty cell; leaving it
            // out would shift the later cells under the wrong headings.
            if (settings == snapshot.end())
                out << QStringLiteral("<td deviceId=\"%1\"/>").arg(deviceId);
            else
                writeChannelCell(out, deviceId, settings->second, formatters);
        }
        out << QLatin1String("</tr>\n");
        // Hands each finished row to the underlying device rather than holding the whole table in
        // the stream's buffer.
        out.flush();
    }

    out << QLatin1String("</tbody></table>\n");
    out.flush();
}

} // namespace quillmere
