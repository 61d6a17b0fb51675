// Helpers shared by the reader tests: fixtures, a one-shot conversion on the test thread and a
// device that records what arrived when.
#pragma once

#include "convertersupport.h"
#include "reportconverterhandler.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>

namespace readertest {

inline QString fixture(const char *name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/reader/") + QLatin1String(name);
}

/// Fixes the language and keeps the tests away from the user's settings.
inline void prepareEnvironment()
{
    qputenv("QUILLMERE_LOCALE", "en");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English));
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");
}

struct Outcome
{
    QString html;
    QList<bool> results;
    QList<bool> screenshotFlags;
    QList<ReportConverter::DeviceList> deviceLists;
};

/// Converts \a path with \a handler on the calling thread.
inline Outcome convert(ReportConverter::Handler &handler, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSignalSpy complete(&handler, &ReportConverter::Handler::processingComplete);
    QSignalSpy screenshots(&handler, &ReportConverter::Handler::updateHasScreenshots);
    QSignalSpy devices(&handler, &ReportConverter::Handler::updateDevices);
    handler.onProcessRequest(path, &buffer);

    Outcome outcome;
    outcome.html = QString::fromUtf8(buffer.data());
    for (const QList<QVariant> &arguments : qAsConst(complete))
        outcome.results.append(arguments.at(0).toBool());
    for (const QList<QVariant> &arguments : qAsConst(screenshots))
        outcome.screenshotFlags.append(arguments.at(0).toBool());
    for (const QList<QVariant> &arguments : qAsConst(devices))
        outcome.deviceLists.append(arguments.at(0).value<ReportConverter::DeviceList>());
    return outcome;
}

using ConverterSupport::writeReport;

inline int countOf(const QString &text, const QString &part)
{
    return text.count(part);
}

/// A write-only device that keeps every write separately, safe to read from another thread.
/// A standard mutex, so that ThreadSanitizer sees the hand-over from the writing thread.
class RecordingDevice : public QIODevice
{
public:
    RecordingDevice() { open(QIODevice::WriteOnly); }
    /// Takes the mutex once more: the writer's last write happens before the buffers go.
    ~RecordingDevice() override
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_writes.clear();
        m_data.clear();
    }

    QList<QByteArray> writes() const
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_writes;
    }
    QByteArray data() const
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_data;
    }
    bool contains(const QByteArray &part) const
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_data.contains(part);
    }
    /// Position of the first and last write in a sequence shared by all recording devices.
    int firstSequence() const { return m_first; }
    int lastSequence() const { return m_last; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const int sequence = ++s_sequence;
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_writes.append(QByteArray(data, int(length)));
        m_data.append(data, int(length));
        if (m_first < 0)
            m_first = sequence;
        m_last = sequence;
        return length;
    }

private:
    mutable std::mutex m_mutex;
    QList<QByteArray> m_writes;
    QByteArray m_data;
    std::atomic<int> m_first {-1};
    std::atomic<int> m_last {-1};
    static inline std::atomic<int> s_sequence {0};
};

} // namespace readertest
