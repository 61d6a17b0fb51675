// In-memory one-way pipe between the converter's worker and the web engine.
#include "threadpipedevice.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <mutex>

/// The buffer both ends share; it lives as long as the longest-lived end.
struct ThreadPipeDevice::Pipe
{
    // Upper size of one chunk; bounds the memory a partly read chunk keeps alive.
    static constexpr int ChunkSize = 64 * 1024;

    qint64 write(const char *data, qint64 len);
    qint64 read(char *data, qint64 maxSize);

    QList<QByteArray> chunks;
    bool finished = false;
    bool readerClosed = false;
    int readOffset = 0;
    qint64 unread = 0;
    qint64 totalRead = 0;
    // A standard mutex: ThreadSanitizer sees the ordering it gives, which it cannot for
    // QMutex (futex based, inside uninstrumented Qt).
    mutable std::mutex mutex;
};

qint64 ThreadPipeDevice::Pipe::write(const char *data, qint64 len)
{
    const std::lock_guard<std::mutex> locker(mutex);
    // Nobody reads any more: the writer learns it from the failed write and may stop.
    if (readerClosed)
        return -1;
    qint64 remaining = len;
    while (remaining > 0) {
        // A chunk the reader has started on, or a full one, is not extended: consumed bytes are
        // then released chunk by chunk instead of staying alive until the reader catches up.
        const bool startNewChunk = chunks.isEmpty() || chunks.last().size() >= ChunkSize
            || (chunks.size() == 1 && readOffset > 0);
        if (startNewChunk)
            chunks.append(QByteArray());
        QByteArray &chunk = chunks.last();
        const int n = static_cast<int>(qMin<qint64>(remaining, ChunkSize - chunk.size()));
        chunk.append(data, n);
        data += n;
        remaining -= n;
        unread += n;
    }
    return len;
}

qint64 ThreadPipeDevice::Pipe::read(char *data, qint64 maxSize)
{
    const std::lock_guard<std::mutex> locker(mutex);
    qint64 total = 0;
    while (maxSize > 0 && !chunks.isEmpty()) {
        const QByteArray &chunk = chunks.first();
        const qint64 n = qMin<qint64>(chunk.size() - readOffset, maxSize);
        std::memcpy(data, chunk.constData() + readOffset, static_cast<size_t>(n));
        data += n;
        maxSize -= n;
        total += n;
        unread -= n;
        readOffset += static_cast<int>(n);
        if (readOffset == chunk.size()) {
            chunks.removeFirst();
            readOffset = 0;
        }
    }
    totalRead += total;
    return total;
}

namespace {

/// The writing end handed to another thread; see ThreadPipeDevice::createWriter().
class PipeWriter : public QIODevice
{
public:
    explicit PipeWriter(std::shared_ptr<ThreadPipeDevice::Pipe> pipe) : m_pipe(std::move(pipe))
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override { return m_pipe->write(data, len); }

private:
    const std::shared_ptr<ThreadPipeDevice::Pipe> m_pipe;
};

} // namespace

ThreadPipeDevice::ThreadPipeDevice() : m_pipe(std::make_shared<Pipe>()) { }

ThreadPipeDevice::~ThreadPipeDevice()
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    m_pipe->readerClosed = true;
    m_pipe->chunks.clear();
    m_pipe->unread = 0;
}

bool ThreadPipeDevice::isSequential() const
{
    return true;
}

bool ThreadPipeDevice::atEnd() const
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    return m_pipe->chunks.isEmpty() && (m_pipe->finished || m_pipe->readerClosed);
}

qint64 ThreadPipeDevice::bytesAvailable() const
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    return QIODevice::bytesAvailable() + m_pipe->unread;
}

void ThreadPipeDevice::close()
{
    {
        const std::lock_guard<std::mutex> locker(m_pipe->mutex);
        m_pipe->readerClosed = true;
        m_pipe->chunks.clear();
        m_pipe->unread = 0;
        m_pipe->readOffset = 0;
    }
    QIODevice::close();
}

void ThreadPipeDevice::finishWriting()
{
    {
        const std::lock_guard<std::mutex> locker(m_pipe->mutex);
        m_pipe->finished = true;
    }
    emit readyRead();
}

std::unique_ptr<QIODevice> ThreadPipeDevice::createWriter()
{
    return std::make_unique<PipeWriter>(m_pipe);
}

bool ThreadPipeDevice::isReaderClosed() const
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    return m_pipe->readerClosed;
}

qint64 ThreadPipeDevice::totalBytesRead() const
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    return m_pipe->totalRead;
}

qint64 ThreadPipeDevice::bufferedBytes() const
{
    const std::lock_guard<std::mutex> locker(m_pipe->mutex);
    qint64 held = 0;
    for (const QByteArray &chunk : std::as_const(m_pipe->chunks))
        held += chunk.size();
    return held;
}

qint64 ThreadPipeDevice::readData(char *data, qint64 maxSize)
{
    return m_pipe->read(data, maxSize);
}

qint64 ThreadPipeDevice::writeData(const char *data, qint64 len)
{
    return m_pipe->write(data, len);
}
