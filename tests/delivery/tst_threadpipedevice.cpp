// Tests of the in-memory pipe between the converter's worker and the web engine.
#include "threadpipedevice.h"
#include "warningguard.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

class TestThreadPipeDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void readsWhatWasWrittenInOrder_data();
    void readsWhatWasWrittenInOrder();
    void emptyPipeReadsNothing();
    void zeroSizedReadChangesNothing();
    void finishWritingWithUnreadBytes();
    void finishWritingBeforeAnyWrite();
    void isSequential();
    void largeWriteIsSplitAndReassembled();
    void partlyReadChunkIsNotExtended();
    void writerAndReaderThreadsKeepEveryByteInOrder();

private:
    // Here the test owns the pipe through the unique_ptr, unlike in the web engine, where the pipe
    // deletes itself once closed. The tests therefore do not close it.
    static std::unique_ptr<ThreadPipeDevice> openedPipe();
};

std::unique_ptr<ThreadPipeDevice> TestThreadPipeDevice::openedPipe()
{
    auto pipe = std::make_unique<ThreadPipeDevice>();
    // One object serves both ends, hence ReadWrite. Unbuffered keeps QIODevice from reading ahead
    // into a buffer of its own, so byte counts and reads reflect the pipe itself.
    pipe->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    return pipe;
}

void TestThreadPipeDevice::readsWhatWasWrittenInOrder_data()
{
    // Alternating writes and reads: "w:<bytes>" writes, "r:<n>" reads n and expects the text
    // after "=", "a:<n>" expects bytesAvailable() == n.
    QTest::addColumn<QStringList>("steps");
    // The last read takes "c" left from the first write and "de" from the second, so a read may
    // span writes and returns fewer bytes than asked for.
    QTest::newRow("three written, two read, two more, rest read")
        << QStringList {"w:abc", "r:2=ab", "a:1", "w:de", "r:10=cde", "a:0"};
    QTest::newRow("several writes read at once")
        << QStringList {"w:ab", "w:cd", "w:ef", "a:6", "r:6=abcdef", "a:0"};
    // Four bytes go in and four come out one at a time. The final "r:1=" expects an empty result.
    QTest::newRow("byte by byte") << QStringList {"w:xyz", "r:1=x", "r:1=y", "w:!",
                                                  "r:1=z", "r:1=!", "r:1="};
    QTest::newRow("read larger than available") << QStringList {"w:hello", "r:100=hello"};
}

void TestThreadPipeDevice::readsWhatWasWrittenInOrder()
{
    QFETCH(QStringList, steps);
    auto pipe = openedPipe();
    for (const QString &step : steps) {
        // Skips the step letter and the colon: "r:2=ab" leaves "2=ab", which splits into the count
        // 2 and the expected text "ab".
        const QString argument = step.mid(2);
        switch (step.at(0).toLatin1()) {
        case 'w':
            QCOMPARE(pipe->write(argument.toLatin1()), qint64(argument.size()));
            break;
        case 'r': {
            const int n = argument.section(QLatin1Char('='), 0, 0).toInt();
            const QByteArray expected = argument.section(QLatin1Char('='), 1).toLatin1();
            QCOMPARE(pipe->read(n), expected);
            break;
        }
        case 'a':
            QCOMPARE(pipe->bytesAvailable(), argument.toLongLong());
            break;
        default:
            QFAIL("bad step");
        }
    }
    // Every byte may have been read, but the writer has not finished, so an empty pipe is not yet
    // at its end.
    QVERIFY(!pipe->atEnd());
}

void TestThreadPipeDevice::emptyPipeReadsNothing()
{
    auto pipe = openedPipe();
    char buffer[8];
    // The result is 0 and not -1: nothing to read for now, as opposed to an end or an error.
    QCOMPARE(pipe->read(buffer, sizeof buffer), qint64(0));
    QVERIFY(!pipe->atEnd());
    QCOMPARE(pipe->bytesAvailable(), qint64(0));
}

void TestThreadPipeDevice::zeroSizedReadChangesNothing()
{
    auto pipe = openedPipe();
    pipe->write("abc");
    char buffer[4];
    QCOMPARE(pipe->read(buffer, 0), qint64(0));
    QCOMPARE(pipe->bytesAvailable(), qint64(3));
    QCOMPARE(pipe->readAll(), QByteArray("abc"));
}

void TestThreadPipeDevice::finishWritingWithUnreadBytes()
{
    auto pipe = openedPipe();
    QSignalSpy readyRead(pipe.get(), &QIODevice::readyRead);
    pipe->write("12345");
    // Writing alone has not signalled the reader at this point; the one signal counted below comes
    // from finishWriting().
    QCOMPARE(readyRead.count(), 0);
    pipe->finishWriting();
    QCOMPARE(readyRead.count(), 1);
    QVERIFY(!pipe->atEnd());
    // Of five bytes this takes three and leaves two, so the end is reached only after the next
    // read, although writing has already finished.
    QCOMPARE(pipe->read(3), QByteArray("123"));
    QVERIFY(!pipe->atEnd());
    QCOMPARE(pipe->read(3), QByteArray("45"));
    QVERIFY(pipe->atEnd());
    QCOMPARE(readyRead.count(), 1);
}

void TestThreadPipeDevice::finishWritingBeforeAnyWrite()
{
    auto pipe = openedPipe();
    pipe->finishWriting();
    QVERIFY(pipe->atEnd());
    QCOMPARE(pipe->read(10), QByteArray());
}

void TestThreadPipeDevice::isSequential()
{
    ThreadPipeDevice pipe;
    QVERIFY(pipe.isSequential());
}

void TestThreadPipeDevice::largeWriteIsSplitAndReassembled()
{
    auto pipe = openedPipe();
    // 307217 bytes, more than four chunks of 64 KiB, with an odd remainder so that the last chunk
    // is only partly filled.
    QByteArray data(300 * 1024 + 17, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide the chunk size, so a lost or
    // swapped chunk would shift the bytes and show up in the comparison.
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 % 251);
    QCOMPARE(pipe->write(data.left(1000)), qint64(1000));
    // Leaves a partly read chunk of 990 bytes in front of the large write, so both the remainder
    // and the split data must join up correctly.
    QCOMPARE(pipe->read(10), data.left(10));
    QCOMPARE(pipe->write(data.mid(1000)), qint64(data.size() - 1000));
    QCOMPARE(pipe->bytesAvailable(), qint64(data.size() - 10));
    QCOMPARE(pipe->readAll(), data.mid(10));
}

/// Guards against a partly read chunk growing without bound while the writer keeps ahead: the
/// bytes kept alive never exceed the unread ones by more than one chunk.
void TestThreadPipeDevice::partlyReadChunkIsNotExtended()
{
    constexpr qint64 ChunkSize = 64 * 1024; // the pipe's chunk size
    auto pipe = openedPipe();
    const QByteArray block(1000, 'x');
    QCOMPARE(pipe->write(block), qint64(block.size()));
    QCOMPARE(pipe->read(10).size(), 10);
    // 262144 / 1000 gives 262 rounds, enough to pass about four chunks of data through the pipe.
    constexpr int Rounds = 4 * ChunkSize / 1000;
    for (int round = 0; round < Rounds; ++round) {
        QCOMPARE(pipe->write(block), qint64(block.size()));
        // Each round goes from 990 to 1990 unread bytes and back to 990. The pipe never runs
        // empty, so memory can only be released by dropping chunks that were read.
        QCOMPARE(pipe->read(block.size()).size(), block.size());
        // With 990 bytes unread the limit is 990 + 65536 = 66526 bytes. A single chunk that kept
        // growing would pass it after some 66 rounds.
        QVERIFY2(pipe->bufferedBytes() <= pipe->bytesAvailable() + ChunkSize,
                 qPrintable(QStringLiteral("round %1: %2 bytes held for %3 unread")
                                .arg(round)
                                .arg(pipe->bufferedBytes())
                                .arg(pipe->bytesAvailable())));
    }
    QCOMPARE(pipe->readAll(), QByteArray(990, 'x'));
}

namespace {

// Writes a running byte count from its own thread. It only borrows the pipe, which has to outlive
// the thread.
class Writer : public QThread
{
public:
    Writer(ThreadPipeDevice *pipe, int blocks) : m_pipe(pipe), m_blocks(blocks) { }

protected:
    void run() override
    {
        for (int block = 0; block < m_blocks; ++block) {
            QByteArray bytes;
            // Lengths cycle from 1 to 97: block 96 has 97 bytes and block 97 has 1 again, so block
            // borders fall at changing positions.
            const int length = 1 + block % 97;
            for (int i = 0; i < length; ++i)
                bytes.append(static_cast<char>((m_sequence++) % 256));
            m_pipe->write(bytes);
        }
    }

private:
    ThreadPipeDevice *m_pipe;
    int m_blocks;
    // Runs on across blocks, so the reader can check the order without knowing where a block
    // began.
    quint64 m_sequence = 0;
};

} // namespace

void TestThreadPipeDevice::writerAndReaderThreadsKeepEveryByteInOrder()
{
    auto pipe = openedPipe();
    constexpr int Blocks = 20000;
    qint64 expectedTotal = 0;
    for (int block = 0; block < Blocks; ++block)
        expectedTotal += 1 + block % 97;

    Writer writer(pipe.get(), Blocks);
    // The pipe belongs to the test's thread and the signal comes from the writer's, so the call is
    // queued. It runs after the last write, once this thread processes events.
    connect(&writer, &QThread::finished, pipe.get(), &ThreadPipeDevice::finishWriting);
    writer.start();

    quint64 sequence = 0;
    qint64 total = 0;
    char buffer[333];
    while (!pipe->atEnd()) {
        const qint64 n = pipe->read(buffer, sizeof buffer);
        for (qint64 i = 0; i < n; ++i) {
            // The cast matters where char is signed: byte 200 would otherwise be read as -56 and
            // never match.
            if (static_cast<unsigned char>(buffer[i]) != sequence % 256)
                QFAIL(qPrintable(QStringLiteral("byte %1 out of order").arg(total + i)));
            ++sequence;
        }
        total += n;
        if (n == 0)
            QCoreApplication::processEvents(); // delivers the queued finishWriting
    }
    // Joins the writer before the pipe it points to is destroyed.
    QVERIFY(writer.wait(60000));
    // The check in the loop finds wrong or swapped bytes, but bytes missing at the end show only
    // in the total of 979289.
    QCOMPARE(total, expectedTotal);
}

// The queued finishWriting needs an application object for its events but no display, so the
// variant without a GUI is enough.
QTEST_GUILESS_MAIN(TestThreadPipeDevice)
#include "tst_threadpipedevice.moc"
