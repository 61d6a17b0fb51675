// Helpers of the hostile-report tests: page checks and a device that discards what it gets.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace hostiletest {

/// Empty when \a page parses as XML, else the reader's message with its position.
inline QString xmlProblem(const QByteArray &page)
{
    QXmlStreamReader reader(page);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("%1 at %2:%3")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

inline bool isGeometryAttribute(QStringRef name)
{
    static const char *const names[]
        = {"x",  "y",  "x1",    "x2",     "y1",     "y2", "cx",        "cy",     "r",
           "dx", "dy", "width", "height", "points", "d",  "transform", "viewBox"};
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

/// The first coordinate attribute inside an svg element whose value holds "nan" or "inf" (any
/// case), as "name=value"; empty when there is none. \a page must be well-formed.
inline QString nonFiniteSvgCoordinate(const QByteArray &page)
{
    QXmlStreamReader reader(page);
    int svgDepth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("svg"))
                ++svgDepth;
            if (svgDepth == 0)
                continue;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const QStringRef value = attribute.value();
                if (isGeometryAttribute(attribute.name())
                    && (value.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                        || value.contains(QLatin1String("inf"), Qt::CaseInsensitive)))
                    return attribute.name() + QLatin1Char('=') + value;
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("svg")) {
            --svgDepth;
        }
    }
    return QString();
}

/// The reader's error line on the page: "ERROR at (line:column): message<br/>".
inline QRegularExpressionMatch errorLine(const QString &page)
{
    static const QRegularExpression line(
        QStringLiteral("ERROR at \\((\\d+):(\\d+)\\): ([^<]+)<br/>"));
    return line.match(page);
}

/// Discards what it is given and counts the bytes.
class CountingDevice : public QIODevice
{
public:
    CountingDevice() { open(QIODevice::WriteOnly); }
    qint64 count() const { return m_count; }
    bool endsWith(const QByteArray &tail) const { return m_tail.endsWith(tail); }
    QByteArray head() const { return m_head; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        m_count += length;
        if (m_head.size() < 65536)
            m_head.append(data, int(qMin<qint64>(length, 65536 - m_head.size())));
        m_tail.append(data, int(qMin<qint64>(length, 256)));
        m_tail = m_tail.right(256);
        return length;
    }

private:
    qint64 m_count = 0;
    QByteArray m_head;
    QByteArray m_tail;
};

/// Kilobytes of a field of /proc/self/status ("VmHWM", "VmRSS"); -1 when unavailable.
inline qint64 procStatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

/// Sets the peak resident size back to the current one (Linux 4.0 and later).
inline bool resetPeakResidentSize()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace hostiletest
