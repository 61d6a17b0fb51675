// In-memory one-way pipe: one thread writes, another reads, the writer declares the end.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMutex>

class ThreadPipeDevice : public QIODevice
{
    Q_OBJECT

public:
    ThreadPipeDevice();
    ~ThreadPipeDevice() override;

    bool isSequential() const override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    /// Declares the end of the data and emits readyRead once the mutex is released.
    void finishWriting();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    // Upper size of one chunk; bounds the memory a partly read chunk keeps alive.
    static constexpr int ChunkSize = 64 * 1024;

    QList<QByteArray> m_chunks;
    bool m_finished = false;
    int m_readOffset = 0;
    qint64 m_unread = 0;
    mutable QMutex m_mutex;
};
