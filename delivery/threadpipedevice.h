// In-memory one-way pipe: one thread writes, another reads, the writer declares the end.
#pragma once

#include <QIODevice>

#include <memory>

class ThreadPipeDevice : public QIODevice
{
    Q_OBJECT

public:
    ThreadPipeDevice();
    /// Closes the reading end: writers still holding the pipe see their writes refused.
    ~ThreadPipeDevice() override;

    bool isSequential() const override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;
    /// Closes the reading end: unread data are dropped and every later write, through this
    /// device or a writer, is refused.
    void close() override;

    /// Declares the end of the data and emits readyRead once the mutex is released.
    void finishWriting();

    /// A device, open for writing, that writes into this pipe from any one thread. It keeps the
    /// pipe's buffer alive on its own, so this device may be closed or deleted (by the web
    /// engine, with its request) while the writer is still busy; its writes then fail.
    std::unique_ptr<QIODevice> createWriter();

    /// True once the reading end is closed or gone. Thread-safe.
    bool isReaderClosed() const;
    /// How many bytes the reading end has read so far. Thread-safe.
    qint64 totalBytesRead() const;
    /// How many bytes the buffer keeps alive, the read part of its first chunk included.
    /// Thread-safe.
    qint64 bufferedBytes() const;

    struct Pipe;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    const std::shared_ptr<Pipe> m_pipe;
};
