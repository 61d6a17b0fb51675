// Many conversions in a row in one process through the converter front, interleaved with CSV,
// image and diagram requests: every request is answered once and in order, every page is the
// same, and memory returns to its level after the first round.
//
// QUILLMERE_ENDURANCE_MB (default 1) and QUILLMERE_ENDURANCE_RUNS (default 50) set the size of
// the generated report and the number of rounds (scripts/endurance runs 10 MB x 50).
#include "hostile/hostiletestutils.h"
#include "reader/readertestutils.h"
#include "reportconverter.h"
#include "reportgenerator.h"
#include "warningguard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <mutex>

namespace {

/// Keeps a hash and the size of what the worker writes; read after processingComplete.
class HashingDevice : public QIODevice
{
public:
    HashingDevice() { open(QIODevice::WriteOnly); }
    QByteArray result()
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_hash.result();
    }
    qint64 size() const
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_size;
    }
    QByteArray tail() const
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_tail;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_hash.addData(data, int(length));
        m_size += length;
        m_tail = (m_tail + QByteArray(data, int(qMin<qint64>(length, 64)))).right(64);
        return length;
    }

private:
    // A standard mutex, so that ThreadSanitizer sees the hand-over from the worker.
    mutable std::mutex m_mutex;
    QCryptographicHash m_hash {QCryptographicHash::Sha1};
    qint64 m_size = 0;
    QByteArray m_tail;
};

int environmentInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class tst_Endurance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manyRoundsInOneProcess();

private:
    QTemporaryDir m_dir;
    QString m_report;
    int m_screenshots = 3;
};

void tst_Endurance::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
    const int megabytes = environmentInt("QUILLMERE_ENDURANCE_MB", 1);
    ReportGeneratorOptions options;
    options.channels = 3;
    options.screenshots = m_screenshots;
    options.rows = ReportGenerator::rowsForTargetSize(options, qint64(megabytes) * 1000 * 1000);
    m_report = m_dir.filePath(QStringLiteral("endurance.kvxml"));
    QFile file(m_report);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(ReportGenerator(options).write(&file));
}

void tst_Endurance::manyRoundsInOneProcess()
{
    const int rounds = environmentInt("QUILLMERE_ENDURANCE_RUNS", 50);
    const QString images = m_dir.filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(images));
    const QString csv = m_dir.filePath(QStringLiteral("data.csv"));

    ReportConverter converter;
    QStringList answers;
    QList<bool> results;
    connect(&converter, &ReportConverter::processingComplete, this, [&](bool ok) {
        answers << QStringLiteral("html");
        results << ok;
    });
    connect(&converter, &ReportConverter::csvExportComplete, this, [&](bool ok) {
        answers << QStringLiteral("csv");
        results << ok;
    });
    connect(&converter, &ReportConverter::imageExportComplete, this, [&](bool ok) {
        answers << QStringLiteral("images");
        results << ok;
    });
    QString lastTimeDiagram;
    connect(&converter, &ReportConverter::timeDiagramUpdated, this, [&](const QString &svg, int) {
        answers << QStringLiteral("time");
        lastTimeDiagram = svg;
    });
    connect(&converter, &ReportConverter::qvDiagramUpdated, this,
            [&](const QString &, int) { answers << QStringLiteral("qv"); });

    const QStringList oneRound {QStringLiteral("html"), QStringLiteral("csv"),
                                QStringLiteral("images"), QStringLiteral("time"),
                                QStringLiteral("qv")};
    QByteArray firstHash;
    qint64 firstSize = 0;
    qint64 rssAfterFirst = 0;
    qint64 rssMax = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        HashingDevice page;
        // All requests of a round are queued at once behind the conversion.
        converter.process(m_report, &page);
        converter.saveToCsv(csv, true, QStringLiteral(","), QStringLiteral("."), round % 2 == 0);
        converter.exportImagesTo(QStringLiteral("endurance"), images);
        emit converter.recreateSVGDiagramsRequest(1 + round % 3, QStringLiteral("rmsVoltage"),
                                                  QStringLiteral("apparentCharge"));
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 5 * (round + 1), 120000);
        QCOMPARE(answers.mid(5 * round), oneRound);
        QVERIFY(page.tail().endsWith("</html>"));
        if (round == 0) {
            firstHash = page.result();
            firstSize = page.size();
        } else {
            QCOMPARE(page.size(), firstSize);
            QCOMPARE(page.result(), firstHash);
        }
        QCOMPARE(converter.devices().size(), 3);
        QVERIFY(converter.hasScreenshots());

        // Freed memory goes back to the system, so that the resident size tells what is held.
        malloc_trim(0);
        const qint64 rss = hostiletest::procStatusKilobytes("VmRSS");
        if (round == 0)
            rssAfterFirst = rss;
        rssMax = qMax(rssMax, rss);
    }
    QVERIFY(!results.contains(false));
    QCOMPARE(QDir(images).entryList(QDir::Files).size(), m_screenshots);
    QVERIFY(lastTimeDiagram.contains(QLatin1String("<svg")));

    const qint64 rssLast = hostiletest::procStatusKilobytes("VmRSS");
    qInfo("%d rounds of %lld-byte report (page %lld bytes) in %lld ms; resident after the first "
          "round %lld kB, at most %lld kB, at the end %lld kB",
          rounds, QFileInfo(m_report).size(), firstSize, timer.elapsed(), rssAfterFirst, rssMax,
          rssLast);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers keep freed memory in quarantine; LeakSanitizer checks for leaks instead.
    const bool rssMeaningful = false;
#else
    const bool rssMeaningful = rssAfterFirst > 0;
#endif
    if (rssMeaningful) {
        // Some slack for the allocator and Qt's caches; a leak of one round's model (several
        // megabytes per round) shows well beyond it.
        QVERIFY2(rssLast - rssAfterFirst < 16 * 1024,
                 qPrintable(QStringLiteral("grew by %1 kB").arg(rssLast - rssAfterFirst)));
    }
}

QTEST_GUILESS_MAIN(tst_Endurance)
#include "tst_endurance.moc"
