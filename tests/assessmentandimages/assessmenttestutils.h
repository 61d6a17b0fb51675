// Helpers of the screenshot, assessment and diagram tests: generate report files with many rows
// and cut fragments out of a page (pageOf runs a report file through the real reader).
#pragma once

#include "convertersupport.h"
#include "reportconverterhandler.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace AssessmentAndImages {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/assessmentandimages/") + name;
}

using ConverterSupport::pageOf;

/// The text from the first \a begin (included) to the next \a end (included), or empty.
inline QString section(const QString &text, const QString &begin, const QString &end, int from = 0)
{
    const int start = text.indexOf(begin, from);
    if (start < 0)
        return QString();
    const int stop = text.indexOf(end, start + begin.size());
    if (stop < 0)
        return QString();
    return text.mid(start, stop + end.size() - start);
}

/// The SVG element of class \a kind ("timeDia" or "qvDia") for channel \a deviceId.
inline QString diagramOf(const QString &page, const QString &kind, int deviceId)
{
    const QString marker
        = QStringLiteral("class=\"dia %1\" deviceId=\"%2\"").arg(kind).arg(deviceId);
    const int at = page.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = page.lastIndexOf(QLatin1String("<svg"), at);
    return section(page, QStringLiteral("<svg"), QStringLiteral("</svg>"), start);
}

/// The points of every polyline of \a svg drawn in \a stroke, one list per polyline.
inline QList<QStringList> polylines(const QString &svg, const QString &strokeAttribute)
{
    QList<QStringList> lines;
    int from = 0;
    for (;;) {
        const QString line
            = section(svg, QStringLiteral("<polyline points=\""), QStringLiteral("/>"), from);
        if (line.isEmpty())
            break;
        from = svg.indexOf(line, from) + line.size();
        if (!line.contains(strokeAttribute))
            continue;
        const int begin = line.indexOf(QLatin1Char('"')) + 1;
        const int end = line.indexOf(QLatin1Char('"'), begin);
        lines.append(line.mid(begin, end - begin).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return lines;
}

/// One channel of a generated report.
struct Channel
{
    int deviceId;
    QString name;
};

/// A generated report: channels, then one measuredData element per row. Each row is the
/// time and, per channel, the inner XML of its basicData element (empty: no data for it).
struct ReportBuilder
{
    QList<Channel> channels;
    QString thresholds; // attributes of an assessmentThresholds element, if any
    QString settings; // deviceSettings elements
    QString rows;
    double reportingInterval = 1;

    void addRow(double time, const QList<QPair<int, QString>> &basicData)
    {
        rows += QStringLiteral("<measuredData timestamp=\"%1\">").arg(time, 0, 'g', 17);
        for (const auto &entry : basicData) {
            if (!entry.second.isEmpty())
                rows += QStringLiteral("<dataForDevice deviceId=\"%1\"><basicData>%2</basicData>"
                                       "</dataForDevice>")
                            .arg(entry.first)
                            .arg(entry.second);
        }
        rows += QStringLiteral("</measuredData>\n");
    }

    QString xml() const
    {
        QString text;
        QTextStream out(&text);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><pdMeasurement "
               "reportingInterval=\""
            << reportingInterval << "\"><sensorList>";
        for (const Channel &channel : channels)
            out << "<device><deviceId>" << channel.deviceId << "</deviceId><serialNumber>SN"
                << channel.deviceId << "</serialNumber><name>" << channel.name
                << "</name></device>";
        out << "</sensorList>\n" << settings;
        if (!thresholds.isEmpty())
            out << "<assessmentThresholds " << thresholds << "/>\n";
        out << rows << "</pdMeasurement></report>\n";
        out.flush();
        return text;
    }

    /// Writes the report into \a dir and returns its path.
    QString write(const QTemporaryDir &dir, const QString &name) const
    {
        return ConverterSupport::writeReport(dir, xml().toUtf8(), name);
    }
};

/// basicData content with apparent charge, gross PD rate and RMS voltage.
inline QString chargeAndVoltage(double charge, double voltage)
{
    return QStringLiteral("<grossPDRate>1</grossPDRate><apparentCharge>%1</apparentCharge>"
                          "<rmsVoltage>%2</rmsVoltage>")
        .arg(charge, 0, 'g', 17)
        .arg(voltage, 0, 'g', 17);
}

} // namespace AssessmentAndImages
