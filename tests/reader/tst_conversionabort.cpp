// Ending a conversion early: the abort asked of the converter, and a page whose reader goes
// while the worker is still writing into it.
#include "gatedreport.h"
#include "readertestutils.h"
#include "threadpipedevice.h"
#include "warningguard.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using readertest::fixture;

class TestConversionAbort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void abortStopsTheRunningConversion();
    void abortCoversQueuedButNotLaterRequests();
    void closedPageStopsTheConversion();
    void deletedPageLeavesTheWriterValid();
    void writerRefusesWritesOnceTheReaderIsClosed();

private:
    QTemporaryDir m_dir;
    QString m_gated;
};

void TestConversionAbort::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
    m_gated = m_dir.filePath(QStringLiteral("gated.kvxml"));
    QVERIFY(GatedReport::write(m_gated, GatedReport::report(QStringLiteral("Gated channel"))));
}

void TestConversionAbort::init()
{
    GatedReport::codec().arm();
}

/// Guards the abort itself: the worker stops at its next token and answers false, with the
/// partly read report forgotten.
void TestConversionAbort::abortStopsTheRunningConversion()
{
    ReportConverter converter;
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    ThreadPipeDevice page;
    page.open(QIODevice::ReadOnly);
    const std::unique_ptr<QIODevice> writer = page.createWriter();
    converter.process(m_gated, writer.get());
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 20000);
    const qint64 before = page.bytesAvailable();
    QVERIFY(before > 0); // the first part of the page was written before the gate

    converter.abortConversion();
    GatedReport::codec().release();
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 20000);
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    QVERIFY(converter.devices().isEmpty());
    // Nothing after the gate reached the page: no channel, no document end.
    const QByteArray html = page.readAll();
    QVERIFY(!html.contains("Gated channel"));
    QVERIFY(!html.contains("</html>"));
}

/// Guards the scope of an abort: requests made before it are dropped, later ones run.
void TestConversionAbort::abortCoversQueuedButNotLaterRequests()
{
    ReportConverter converter;
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    readertest::RecordingDevice first;
    readertest::RecordingDevice queued;
    readertest::RecordingDevice later;
    converter.process(m_gated, &first);
    converter.process(fixture("full.kvxml"), &queued);
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 20000);
    converter.abortConversion();
    converter.process(fixture("full.kvxml"), &later);
    GatedReport::codec().release();
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 3, 20000);
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    QCOMPARE(complete.at(1).at(0).toBool(), false);
    QVERIFY(queued.writes().isEmpty());
    QCOMPARE(complete.at(2).at(0).toBool(), true);
    QVERIFY(later.writes().join().contains("</html>"));
    QCOMPARE(converter.devices().size(), 2);
}

/// Guards the page that goes first: once its reader is closed, the worker's writes fail and
/// the conversion ends at its next token instead of converting for nobody.
void TestConversionAbort::closedPageStopsTheConversion()
{
    ReportConverter converter;
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    auto page = std::make_unique<ThreadPipeDevice>();
    page->open(QIODevice::ReadOnly);
    const std::unique_ptr<QIODevice> writer = page->createWriter();
    converter.process(m_gated, writer.get());
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 20000);
    page->close();
    QVERIFY(page->isReaderClosed());
    GatedReport::codec().release();
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 20000);
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    QVERIFY(converter.devices().isEmpty());
}

/// Guards the use after free: the web engine deletes the page device with its request while
/// the worker still writes; the worker's writer keeps the pipe alive and the writes fail.
void TestConversionAbort::deletedPageLeavesTheWriterValid()
{
    ReportConverter converter;
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    auto *page = new ThreadPipeDevice;
    page->open(QIODevice::ReadOnly);
    const std::unique_ptr<QIODevice> writer = page->createWriter();
    converter.process(m_gated, writer.get());
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 20000);
    delete page;
    GatedReport::codec().release();
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 20000);
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    QCOMPARE(writer->write("more"), qint64(-1));
}

void TestConversionAbort::writerRefusesWritesOnceTheReaderIsClosed()
{
    auto page = std::make_unique<ThreadPipeDevice>();
    page->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const std::unique_ptr<QIODevice> writer = page->createWriter();
    QVERIFY(writer->isWritable());
    QCOMPARE(writer->write("abc"), qint64(3));
    QCOMPARE(page->read(2), QByteArray("ab"));
    QCOMPARE(page->totalBytesRead(), qint64(2));
    QVERIFY(!page->isReaderClosed());
    page->close();
    QVERIFY(page->isReaderClosed());
    QCOMPARE(writer->write("def"), qint64(-1));
    page.reset();
    QCOMPARE(writer->write("ghi"), qint64(-1));
}

QTEST_GUILESS_MAIN(TestConversionAbort)
#include "tst_conversionabort.moc"
