// The converter front with its worker thread, and the streaming of the page while reading.
#include "readertestutils.h"
#include "warningguard.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

using readertest::fixture;
using readertest::RecordingDevice;
using Handler = ReportConverter::Handler;

namespace {

// Runs conversions in two ways. The front object works asynchronously, so its tests queue requests
// and wait for the completion signal before they compare anything; the handler is called directly
// and has finished when the call returns. Recording devices keep the separate writes and their
// sequence, which shows what reached the page first. The two byte strings here mark the end of the
// page and the end of the first table. One large report is written once and shared, because a
// conversion has to last long enough to be observed while it runs.
const QByteArray documentEnd("</div></body></html>");
const QByteArray generalInfoEnd("</tbody></table>");

// The rows lie 0.3 apart, one default reporting interval, so each gets a row of its own in the
// model. With 0 rows the result is just the frame, which the pipe test uses to measure the length
// of the part before the rows.
QByteArray largeReport(int rows)
{
    QByteArray xml = "<report><testInfo><operator>Large</operator></testInfo><pdMeasurement>"
                     "<sensorList><device><deviceId>1</deviceId></device></sensorList>";
    for (int row = 0; row < rows; ++row) {
        xml += "<measuredData timestamp=\"" + QByteArray::number(row * 0.3, 'g', 17)
            + "\"><dataForDevice deviceId=\"1\"><basicData><apparentCharge>1e-12"
              "</apparentCharge><grossPDRate>4</grossPDRate><rmsVoltage>1000</rmsVoltage>"
              "</basicData></dataForDevice></measuredData>";
    }
    return xml + "</pdMeasurement></report>";
}

// Finds the first write that holds the whole of part, or gives -1. Text split over two writes is
// not found.
int indexOfWrite(const QList<QByteArray> &writes, const QByteArray &part)
{
    for (int i = 0; i < writes.size(); ++i) {
        if (writes.at(i).contains(part))
            return i;
    }
    return -1;
}

} // namespace

class TestReportConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void servesRequestsInOrder();
    void screenshotFlagSignals_data();
    void screenshotFlagSignals();
    void devicesChangedOnIdenticalList();
    void failedConversionKeepsDevices();
    void csvExportBeforeConversionFails();
    void destructionWaitsForRunningConversion();
    void streamsGeneralInformationBeforeMeasuredData();
    void flushesEachTableSeparately();

private:
    QTemporaryDir m_dir;
    QString m_largeReport;
};

void TestReportConverter::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
    m_largeReport
        = readertest::writeReport(m_dir, largeReport(3000), QStringLiteral("large.kvxml"));
    QVERIFY(!m_largeReport.isEmpty());
}

void TestReportConverter::servesRequestsInOrder()
{
    ReportConverter converter;
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    RecordingDevice first;
    RecordingDevice second;
    // Both requests are queued before the first can be complete. The missing file also ends with a
    // completion signal, carrying false, so the wait is for two.
    converter.process(m_largeReport, &first);
    converter.process(m_dir.filePath(QStringLiteral("missing.kvxml")), &second);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, 30000);
    QCOMPARE(complete.at(0).at(0).toBool(), true);
    QCOMPARE(complete.at(1).at(0).toBool(), false);
    // The second request started only after the first had written its last byte.
    QVERIFY(first.lastSequence() > 0);
    QVERIFY(second.firstSequence() > first.lastSequence());
    QVERIFY(first.data().endsWith(documentEnd));
    QVERIFY(second.data().endsWith(documentEnd));
}

void TestReportConverter::screenshotFlagSignals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<bool>>("flags");
    // The flag is signalled as false at the start and again with the result once the file could be
    // opened, even if the result is false too. A missing file gives the first signal alone.
    QTest::newRow("opened file with screenshots")
        << fixture("full.kvxml") << QList<bool> {false, true};
    QTest::newRow("opened file without screenshots")
        << fixture("root-only.kvxml") << QList<bool> {false, false};
    QTest::newRow("missing file") << fixture("missing.kvxml") << QList<bool> {false};
}

void TestReportConverter::screenshotFlagSignals()
{
    QFETCH(QString, file);
    QFETCH(QList<bool>, flags);
    ReportConverter converter;
    QList<bool> seen;
    // With the test object as context, the lambda runs in the test's own thread, so the list needs
    // no lock.
    connect(&converter, &ReportConverter::hasScreenshotsChanged, this,
            [&] { seen.append(converter.hasScreenshots()); });
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    RecordingDevice device;
    RecordingDevice marker;
    converter.process(file, &device);
    // A second request for a missing file sends its reset only after everything of the first.
    converter.process(fixture("missing.kvxml"), &marker);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), flags.size() + 1, 10000);
    // The last false is the reset of the marker request. For the file with screenshots the whole
    // sequence is false, true, false.
    QCOMPARE(seen, flags + QList<bool> {false});
}

void TestReportConverter::devicesChangedOnIdenticalList()
{
    ReportConverter converter;
    QSignalSpy changed(&converter, &ReportConverter::devicesChanged);
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    RecordingDevice first;
    RecordingDevice second;
    converter.process(fixture("full.kvxml"), &first);
    converter.process(fixture("full.kvxml"), &second);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, 10000);
    // An equal channel list is signalled again: two conversions of one file give two signals.
    QCOMPARE(changed.count(), 2);
    const ReportConverter::DeviceList devices = converter.devices();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).deviceId, 1);
    QCOMPARE(devices.at(1).deviceId, 3);
    QVERIFY(devices.at(1).hasAnyQIec);
}

void TestReportConverter::failedConversionKeepsDevices()
{
    ReportConverter converter;
    QSignalSpy changed(&converter, &ReportConverter::devicesChanged);
    QSignalSpy complete(&converter, &ReportConverter::processingComplete);
    RecordingDevice first;
    RecordingDevice second;
    converter.process(fixture("full.kvxml"), &first);
    converter.process(fixture("empty.kvxml"), &second);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, 10000);
    QCOMPARE(complete.at(1).at(0).toBool(), false);
    // The failed conversion sends no signal for the channels, and the list of the first
    // conversion, with its two entries, is still there.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(converter.devices().size(), 2);
}

void TestReportConverter::csvExportBeforeConversionFails()
{
    ReportConverter converter;
    QSignalSpy csv(&converter, &ReportConverter::csvExportComplete);
    const QString path = m_dir.filePath(QStringLiteral("early.csv"));
    // Nothing has been converted yet, so the export reports false through its signal and leaves no
    // file behind.
    converter.saveToCsv(path, false, QStringLiteral(";"), QStringLiteral(","), false);
    QVERIFY(csv.wait(10000));
    QCOMPARE(csv.at(0).at(0).toBool(), false);
    QVERIFY(!QFile::exists(path));
}

void TestReportConverter::destructionWaitsForRunningConversion()
{
    // Declared before the converter, so that it outlives it: the worker writes to the device until
    // the converter's destructor returns.
    RecordingDevice device;
    auto converter = std::make_unique<ReportConverter>();
    converter->process(m_largeReport, &device);
    // Once the head is out the conversion is running; destroying the front must wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(!device.data().isEmpty(), 10000);
    converter.reset();
    QVERIFY(device.data().endsWith(documentEnd));
}

void TestReportConverter::streamsGeneralInformationBeforeMeasuredData()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a named pipe");
#else
    // The report arrives through a named pipe: the measured data are written only after the
    // General Information table has reached the output device, or after ten seconds.
    const QString pipePath = m_dir.filePath(QStringLiteral("stream.kvxml"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipePath).constData(), 0600), 0);

    // The comment of 40000 bytes pads the first part, so that a reader fetching its input in
    // blocks gets past the test information while the rest is still held back.
    const QByteArray start = "<report><testInfo><operator>Streamer</operator></testInfo>"
                             "<pdMeasurement><!-- "
        + QByteArray(40000, 'x') + " -->";
    const QByteArray end = "</pdMeasurement></report>";
    // The frame without its closing tags is as long as everything before the first row. Cutting
    // that much off leaves 200 rows and the closing tags, which continue the document begun in
    // start.
    const int prefixLength = largeReport(0).size() - end.size();
    const QByteArray rest = largeReport(200).mid(prefixLength);
    QVERIFY(rest.endsWith(end));

    RecordingDevice device;
    bool tableBeforeData = false;
    // Opening a named pipe blocks until the other end is opened too. Writer and reader therefore
    // need two threads; on one they would wait for each other forever.
    std::thread writer([&] {
        QFile pipe(pipePath);
        if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        pipe.write(start);
        const QDeadlineTimer deadline(10000);
        // The deadline turns a page that is not streamed into a failed check instead of a hang:
        // after ten seconds the rest is sent anyway and the conversion can end.
        while (!device.contains(generalInfoEnd) && !deadline.hasExpired())
            QThread::msleep(5);
        tableBeforeData
            = device.contains(generalInfoEnd) && !device.contains(QByteArray("window.deviceInfo"));
        pipe.write(rest);
    });

    Handler handler;
    QSignalSpy complete(&handler, &Handler::processingComplete);
    handler.onProcessRequest(pipePath, &device);
    // The flag is written by the other thread and may be read only after the join.
    writer.join();

    QVERIFY(tableBeforeData);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toBool(), true);
    QCOMPARE(int(handler.measuredValues().rowCount()), 200);
    QVERIFY(device.data().contains("<td>Streamer</td>"));
    QVERIFY(device.data().endsWith(documentEnd));
#endif
}

void TestReportConverter::flushesEachTableSeparately()
{
    RecordingDevice device;
    Handler handler;
    handler.onProcessRequest(m_largeReport, &device);
    const QList<QByteArray> writes = device.writes();
    const int table = indexOfWrite(writes, generalInfoEnd);
    const int body = indexOfWrite(writes, "window.deviceInfo");
    const int end = indexOfWrite(writes, documentEnd);
    QVERIFY(table >= 0);
    QVERIFY(body > table);
    // The end may share a write with the body, so equality is allowed here, while the table must
    // have left in an earlier write.
    QVERIFY(end >= body);
    // The head and the first table went out together, before anything of the body.
    QVERIFY(writes.at(table).startsWith("<html"));
}

QTEST_GUILESS_MAIN(TestReportConverter)
#include "tst_reportconverter.moc"
