// A report whose conversion stops at a chosen point until the test lets it go on: its XML
// declaration names the text codec "x-quillmere-gate", which decodes ASCII and, on the first
// input block that holds the gate mark, waits until release(). The blocks before the mark are
// converted by then, so the page has its first part while the conversion is still running.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSemaphore>
#include <QString>
#include <QTextCodec>

#include <atomic>

namespace GatedReport {

/// The mark the codec waits at; an XML comment, so the report stays well-formed.
inline QByteArray gateMark()
{
    return QByteArrayLiteral("<!--quillmere-gate-->");
}

class GateCodec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("x-quillmere-gate"); }
    int mibEnum() const override { return -7301; }

    /// Arms the gate again for the next report.
    void arm()
    {
        m_reached = false;
        m_passed = false;
        while (m_release.tryAcquire()) { }
    }
    bool reached() const { return m_reached; }
    /// Lets the waiting (or next) conversion through the gate.
    void release() { m_release.release(); }

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *) const override
    {
        const QByteArray block = QByteArray::fromRawData(in, length);
        if (!m_passed && block.contains(gateMark())) {
            m_passed = true;
            m_reached = true;
            m_release.acquire();
        }
        return QString::fromLatin1(in, length);
    }
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *) const override
    {
        return QString(in, length).toLatin1();
    }

private:
    mutable std::atomic<bool> m_reached {false};
    mutable std::atomic<bool> m_passed {false};
    mutable QSemaphore m_release;
};

/// The codec, registered with Qt once (Qt owns it).
inline GateCodec &codec()
{
    static GateCodec *const instance = new GateCodec;
    return *instance;
}

/// A report of \a channelName with \a fields custom fields (page bytes written before the gate),
/// the gate, and then \a rows measured rows.
inline QByteArray report(const QString &channelName, int fields = 400, int rows = 50)
{
    codec();
    QByteArray labels;
    QByteArray values;
    for (int i = 1; i <= fields; ++i) {
        const QByteArray n = QByteArray::number(i);
        labels += " customLabel" + n + "=\"Field " + n + "\"";
        values += "<customField" + n + ">Value of field " + n
            + " with some words to fill the page</customField" + n + ">";
    }
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"x-quillmere-gate\"?>\n"
                     "<report><testInfo><operator>Gated</operator><customInfo"
        + labels + ">" + values + "</customInfo></testInfo>\n";
    // More than one input block of filler, so that the blocks before the gate are read whole.
    xml += "<!--" + QByteArray(20000, ' ') + "-->\n" + gateMark() + "\n";
    xml += "<pdMeasurement reportingInterval=\"0.3\"><sensorList><device><deviceId>1</deviceId>"
           "<name>"
        + channelName.toLatin1() + "</name></device></sensorList>";
    for (int i = 0; i < rows; ++i) {
        xml += "<measuredData timestamp=\"" + QByteArray::number(0.3 * i)
            + "\"><dataForDevice deviceId=\"1\"><basicData><apparentCharge>"
            + QByteArray::number(1e-12 * (i + 1)) + "</apparentCharge><rmsVoltage>"
            + QByteArray::number(1000 + i)
            + "</rmsVoltage><grossPDRate>5</grossPDRate>"
              "</basicData></dataForDevice></measuredData>";
    }
    xml += "</pdMeasurement></report>\n";
    return xml;
}

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace GatedReport
