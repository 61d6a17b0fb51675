// Buffered byte output of the report generator; counts bytes when it has no device.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstring>

class ReportSink
{
public:
    /// \a device may be null: the sink then only counts what it is given.
    explicit ReportSink(QIODevice *device);

    void write(const char *data, int size);
    void write(const char *text) { write(text, int(std::strlen(text))); }
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    /// Writes \a text escaped for XML character data and attribute values.
    void writeEscaped(const QString &text);
    /// General format with \a precision significant digits, "." as decimal point.
    void writeNumber(double value, int precision = 6);
    /// Fixed format with \a decimals digits after the point.
    void writeFixed(double value, int decimals);
    void writeInteger(qint64 value);
    void indent(int depth);

    /// "<name>value</name>" on its own line.
    /// "<name>value</name>" on its own line; \a precision -1 takes the sink's value digits.
    void valueElement(int depth, const char *name, double value, int precision = -1);
    void textElement(int depth, const char *name, const QString &text);

    /// Hands the rest of the buffer to the device; false when the device refused data.
    bool finish();
    bool isOk() const { return m_ok; }
    qint64 bytesWritten() const { return m_total; }
    void setValueDigits(int digits) { m_valueDigits = digits; }

private:
    void flushBuffer();

    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
    qint64 m_total = 0;
    bool m_ok = true;
    int m_valueDigits = 6;
};
