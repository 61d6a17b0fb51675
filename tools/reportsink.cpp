// Buffered byte output of the report generator.
#include "reportsink.h"

#include <QString>

#include <charconv>

namespace {
// Collects report text in memory and passes it to a device in blocks of about a megabyte, so that
// many tiny writes cost few device calls. The number, text and element writers all end in the one
// write() that counts and buffers. With a null device only the count grows, so a measuring run and
// a real run over the same calls give the same total. A refused block is remembered, and finish()
// must be called last to send the remainder and learn the outcome.
constexpr int bufferLimit = 1 << 20;
}

ReportSink::ReportSink(QIODevice *device) : m_device(device)
{
    if (m_device)
        m_buffer.reserve(bufferLimit + 4096);
}

void ReportSink::write(const char *data, int size)
{
    // Counted before the device check and regardless of earlier failures, so the total is what was
    // given, not what the device accepted.
    m_total += size;
    if (!m_device)
        return;
    m_buffer.append(data, size);
    if (m_buffer.size() >= bufferLimit)
        flushBuffer();
}

void ReportSink::writeEscaped(const QString &text)
{
    write(text.toHtmlEscaped().toUtf8());
}

void ReportSink::writeNumber(double value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, precision);
    write(buffer, int(result.ptr - buffer));
}

void ReportSink::writeFixed(double value, int decimals)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    write(buffer, int(result.ptr - buffer));
}

void ReportSink::writeInteger(qint64 value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    write(buffer, int(result.ptr - buffer));
}

void ReportSink::indent(int depth)
{
    static const char tabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    // The clamp keeps the length inside the tab string: a negative depth writes nothing, and a
    // depth of 20 writes 16 tabs.
    write(tabs, qBound(0, depth, int(sizeof tabs) - 1));
}

void ReportSink::valueElement(int depth, const char *name, double value, int precision)
{
    const int nameLength = int(std::strlen(name));
    indent(depth);
    write("<", 1);
    write(name, nameLength);
    write(">", 1);
    writeNumber(value, precision < 0 ? m_valueDigits : precision);
    write("</", 2);
    write(name, nameLength);
    write(">\n", 2);
}

void ReportSink::textElement(int depth, const char *name, const QString &text)
{
    indent(depth);
    write("<");
    write(name);
    write(">");
    writeEscaped(text);
    write("</");
    write(name);
    write(">\n");
}

bool ReportSink::finish()
{
    flushBuffer();
    return m_ok;
}

void ReportSink::flushBuffer()
{
    if (!m_device || m_buffer.isEmpty())
        return;
    // After one failure nothing more is sent, yet the buffer is still emptied below, so it cannot
    // keep growing.
    if (m_ok && m_device->write(m_buffer) != m_buffer.size())
        m_ok = false;
    m_buffer.resize(0); // keeps the reserved capacity
}
