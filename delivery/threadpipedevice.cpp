// In-memory one-way pipe between the converter's worker and the web engine.
#include "threadpipedevice.h"

#include "../platform/corelib/tsanannotations.h"

#include <cstring>

namespace {

/// QMutexLocker that also shows ThreadSanitizer the ordering the mutex gives: Qt's mutex is
/// not instrumented, so without this every hand-over between writer and reader looks like a race.
class AnnotatedMutexLocker
{
public:
    explicit AnnotatedMutexLocker(QMutex *mutex) : m_mutex(mutex)
    {
        m_mutex->lock();
        QUILLMERE_HAPPENS_AFTER(m_mutex);
    }
    ~AnnotatedMutexLocker()
    {
        QUILLMERE_HAPPENS_BEFORE(m_mutex);
        m_mutex->unlock();
    }
    AnnotatedMutexLocker(const AnnotatedMutexLocker &) = delete;
    AnnotatedMutexLocker &operator=(const AnnotatedMutexLocker &) = delete;

private:
    QMutex *const m_mutex;
};

} // namespace

ThreadPipeDevice::ThreadPipeDevice() = default;

ThreadPipeDevice::~ThreadPipeDevice() = default;

bool ThreadPipeDevice::isSequential() const
{
    return true;
}

bool ThreadPipeDevice::atEnd() const
{
    AnnotatedMutexLocker locker(&m_mutex);
    return m_chunks.isEmpty() && m_finished;
}

qint64 ThreadPipeDevice::bytesAvailable() const
{
    AnnotatedMutexLocker locker(&m_mutex);
    return QIODevice::bytesAvailable() + m_unread;
}

void ThreadPipeDevice::finishWriting()
{
    {
        AnnotatedMutexLocker locker(&m_mutex);
        m_finished = true;
    }
    emit readyRead();
}

qint64 ThreadPipeDevice::readData(char *data, qint64 maxSize)
{
    AnnotatedMutexLocker locker(&m_mutex);
    qint64 total = 0;
    while (maxSize > 0 && !m_chunks.isEmpty()) {
        const QByteArray &chunk = m_chunks.first();
        const qint64 n = qMin<qint64>(chunk.size() - m_readOffset, maxSize);
        std::memcpy(data, chunk.constData() + m_readOffset, static_cast<size_t>(n));
        data += n;
        maxSize -= n;
        total += n;
        m_unread -= n;
        m_readOffset += static_cast<int>(n);
        if (m_readOffset == chunk.size()) {
            m_chunks.removeFirst();
            m_readOffset = 0;
        }
    }
    return total;
}

qint64 ThreadPipeDevice::writeData(const char *data, qint64 len)
{
    AnnotatedMutexLocker locker(&m_mutex);
    qint64 remaining = len;
    while (remaining > 0) {
        // A chunk the reader has started on, or a full one, is not extended: consumed bytes are
        // then released chunk by chunk instead of staying alive until the reader catches up.
        const bool startNewChunk = m_chunks.isEmpty() || m_chunks.last().size() >= ChunkSize
            || (m_chunks.size() == 1 && m_readOffset > 0);
        if (startNewChunk)
            m_chunks.append(QByteArray());
        QByteArray &chunk = m_chunks.last();
        const int n = static_cast<int>(qMin<qint64>(remaining, ChunkSize - chunk.size()));
        chunk.append(data, n);
        data += n;
        remaining -= n;
        m_unread += n;
    }
    return len;
}
