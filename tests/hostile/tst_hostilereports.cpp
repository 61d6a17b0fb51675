// Damaged and hostile report files: each ends in the data that could be read or in the error
// block with a clear line, never in a crash, a hang, a malformed page or a file read that the
// report asked for.
#include "hostiletestutils.h"
#include "reader/readertestutils.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"
#include "warningguard.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

using namespace hostiletest;
using readertest::convert;
using readertest::Outcome;

namespace {

// Returns an empty array when the fixture cannot be read. initTestCase() checks for that once,
// because truncated_data() derives its rows from this text.
QByteArray fullReport()
{
    QFile file(QStringLiteral(QUILLMERE_TEST_DATA_DIR "/reader/full.kvxml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The block appears on a page whenever reading ended with an error. The next two texts tell the
// cases apart: the first goes with a false result, the second with a true result and partial data.
// Neither contains the other, so a contains() check is unambiguous.
const QString errorBlock = QStringLiteral("<div class=\"errorMessage\">");
const QString notProcessed = QStringLiteral("could not be processed.");
const QString notFullyProcessed = QStringLiteral("could not be fully processed.");

/// A small report with a value in every numeric place of the format; \a v replaces "@" in
/// the places that \a everywhere selects, the others keep finite numbers.
QByteArray numericReport(const QByteArray &v, bool everywhere)
{
    // Three kinds of placeholder: @A for settings, thresholds and times, @B for the reporting
    // interval and @C for the values of the middle row. The rows at 0 and 0.9 s hold fixed
    // numbers. With "inf" and everywhere false, the middle row stays at 0.3 s and only its values
    // become inf.
    QByteArray xml = R"(<report>
<testInfo><operator>op</operator><testVoltage>@A</testVoltage><testDuration>@A</testDuration></testInfo>
<pdMeasurement reportingInterval="@B">
<sensorList>
<device><deviceId>1</deviceId><name>one</name>
<deviceSettings deviceId="1" timestamp="@A"><pdThreshold>@A</pdThreshold>
<measurementDomain>frequency</measurementDomain><centerFrequency>@A</centerFrequency>
<bandwidth>@A</bandwidth><RIVFrequency>@A</RIVFrequency><RIVBandwidth>@A</RIVBandwidth>
<pdQuantity>Charge</pdQuantity><mVPdMode>filtered</mVPdMode>
<dividerFactors><pdInputDividerFactor>@A</pdInputDividerFactor><rivDividerFactor>@A</rivDividerFactor></dividerFactors>
<threeFreqSettings><tbandFilter enabled="true"/><centerFrequencyLeftFilter>@A</centerFrequencyLeftFilter>
<centerFrequencyRightFilter>@A</centerFrequencyRightFilter></threeFreqSettings>
</deviceSettings>
<deviceStatus deviceId="1" passFailStatus1="pass"><inceptionVoltage1>@A</inceptionVoltage1>
<extinctionVoltage1>@A</extinctionVoltage1><lockInVoltage1>@A</lockInVoltage1></deviceStatus>
</device>
<device><deviceId>2</deviceId><name>two</name>
<deviceSettings deviceId="2" timestamp="0"><measurementDomain>time</measurementDomain>
<timeDomainIntegrationTriggerPosition>@A</timeDomainIntegrationTriggerPosition>
<timeDomainIntegrationInterval>@A</timeDomainIntegrationInterval></deviceSettings>
</device>
</sensorList>
<assessmentThresholds passFailThreshold="@A" passFailmVThreshold="@A" passFailVoltageThreshold="@A"
 inceptionExtinctionThreshold="@A" inceptionExtinctionmVThreshold="@A" inceptionExtinctionLockInVoltage="@A"/>
<measuredData timestamp="0"><dataForDevice deviceId="1"><basicData><grossPDRate>1</grossPDRate>
<apparentCharge>1e-12</apparentCharge><rmsVoltage>1000</rmsVoltage><peakVoltage>1400</peakVoltage></basicData>
<additionalStatistics><peakCharge>2e-12</peakCharge><dcVoltage>3</dcVoltage></additionalStatistics>
</dataForDevice><dataForDevice deviceId="2"><basicData><grossPDRate>1</grossPDRate><apparentCharge>1e-12</apparentCharge><rmsVoltage>1000</rmsVoltage></basicData></dataForDevice></measuredData>
<measuredData timestamp="@A" passFailThreshold2="@A"><dataForDevice deviceId="1"><basicData>
<grossPDRate>@C</grossPDRate><apparentCharge>@C</apparentCharge><rmsVoltage>@C</rmsVoltage><peakVoltage>@C</peakVoltage></basicData>
<rivData><rmsFilterValue>@C</rmsFilterValue></rivData>
<additionalStatistics><peakCharge>@C</peakCharge><averageCharge>@C</averageCharge>
<apparentAverageCharge>@C</apparentAverageCharge><minimumCharge>@C</minimumCharge>
<pdPeakVoltage>@C</pdPeakVoltage><pdAverageVoltage>@C</pdAverageVoltage><dcVoltage>@C</dcVoltage></additionalStatistics>
<deviceStatus passFailStatus1="fail"><inceptionVoltage2>@C</inceptionVoltage2></deviceStatus>
</dataForDevice><dataForDevice deviceId="2"><basicData><grossPDRate>@C</grossPDRate><apparentCharge>@C</apparentCharge><rmsVoltage>@C</rmsVoltage></basicData></dataForDevice></measuredData>
<measuredData timestamp="0.9"><dataForDevice deviceId="1"><basicData><grossPDRate>3</grossPDRate>
<apparentCharge>4e-12</apparentCharge><rmsVoltage>2000</rmsVoltage><peakVoltage>2800</peakVoltage></basicData>
<additionalStatistics><peakCharge>5e-12</peakCharge><dcVoltage>4</dcVoltage></additionalStatistics></dataForDevice>
<dataForDevice deviceId="2"><basicData><grossPDRate>1</grossPDRate><apparentCharge>1e-12</apparentCharge><rmsVoltage>1200</rmsVoltage></basicData></dataForDevice></measuredData>
<screenshots><screenshot timestamp="@A" deviceId="1" type="prpd"><embeddedFile>iVBORw0KGgo=</embeddedFile></screenshot></screenshots>
</pdMeasurement></report>)";
    // In the selective form only the values of the middle row are special, so that every
    // diagram has a finite range around them.
    xml.replace("@A", everywhere ? v : QByteArray("0.3"));
    xml.replace("@B", everywhere ? v : QByteArray("0.3"));
    // The middle row gets the special value in both forms; only @A and @B depend on the flag.
    xml.replace("@C", v);
    return xml;
}

/// \a text as UTF-16 code units without a byte-order mark.
QByteArray utf16(const QString &text, bool bigEndian)
{
    // Writes two bytes for each code unit: J (U+004A) gives 00 4A in big-endian order and 4A 00 in
    // little-endian order. The caller puts a byte-order mark in front where the row needs one.
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        // QByteArray {1, high} means one byte with the value high, not a list of two bytes.
        bytes += bigEndian ? QByteArray {1, high} + low : QByteArray {1, low} + high;
    }
    return bytes;
}

/// Every pair of quantities the page offers for the diagrams.
const char *const voltageKeys[] = {"rmsVoltage", "peakVoltage", "dcVoltage"};
// With the three voltages above, these seven make 21 pairs for each channel. The last two are
// voltages by name but take the same place in a diagram as the charges.
const char *const chargeKeys[]
    = {"apparentCharge", "peakCharge",    "averageCharge",   "apparentAverageCharge",
       "minimumCharge",  "pdPeakVoltage", "pdAverageVoltage"};

/// Blocks the worker on its first write until the test lets it go on.
class GateDevice : public QIODevice
{
public:
    // Opened at once, because QIODevice refuses write() on a device that is not open.
    GateDevice() { open(QIODevice::WriteOnly); }
    // Handshake with the worker: it releases firstWrite when it reaches the device, then waits for
    // proceed. A semaphore remembers a release, so neither side misses the other when it arrives
    // later.
    QSemaphore firstWrite;
    QSemaphore proceed;
    QByteArray data() const
    {
        // The test thread may read while the worker is still writing, so both sides take the lock.
        // The returned array is a snapshot that later writes leave unchanged.
        const std::lock_guard<std::mutex> locker(m_mutex);
        return m_data;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // Only writeData() touches this flag, on the thread that writes, so it needs no lock.
        // Setting it first lets the second and later writes run straight through.
        if (!m_passed) {
            m_passed = true;
            firstWrite.release();
            // The wait happens before the lock is taken, so data() stays usable while the worker
            // is held.
            proceed.acquire();
        }
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_data.append(data, int(length));
        // The whole length is reported as written; a smaller number would look like a failed write
        // to the caller.
        return length;
    }

private:
    bool m_passed = false;
    // Mutable because data() is const and still has to lock.
    mutable std::mutex m_mutex;
    QByteArray m_data;
};

} // namespace

// The tests share one handler and one temporary folder. Checks that go on to the exports, the
// diagrams or the measured values read what the latest convertBytes() left in the handler, so they
// have to follow it directly.
class tst_HostileReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void truncated_data();
    void truncated();
    void garbage_data();
    void garbage();
    void encodings_data();
    void encodings();
    /// Guards against control characters quoted by the reader breaking the XHTML page.
    void readerMessageWithControlCharacters();
    void hugeScreenshot();
    void entityExpansion_data();
    void entityExpansion();
    void externalEntities_data();
    void externalEntities();
    void deepNesting_data();
    void deepNesting();
    void hugeAttributeValues_data();
    void hugeAttributeValues();
    void nonFiniteNumbers_data();
    void nonFiniteNumbers();
    void extremeTimestamps_data();
    void extremeTimestamps();
    void tenThousandChannels();
    void duplicateChannelIds();
    void fileChangedWhileRead_data();
    void fileChangedWhileRead();

private:
    Outcome convertBytes(const QByteArray &xml);
    void verifyPage(const Outcome &outcome);

    // Holds the generated reports and the files that external entities point to. It exists before
    // initTestCase() runs, so the data functions can already build paths in it.
    QTemporaryDir m_dir;
    ReportConverter::Handler m_handler;
};

void tst_HostileReports::initTestCase()
{
    WarningGuard::install();
    // Runs before the first conversion, so that all tests start from the same environment.
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
    // Without the fixture the truncation rows would be meaningless; a failure here stops the whole
    // test class.
    QVERIFY(!fullReport().isEmpty());
}

// Takes the same way as a user's file: the bytes are written to disk and read back by the
// converter. The outcome holds the page, the results that were signalled and the device lists.
Outcome tst_HostileReports::convertBytes(const QByteArray &xml)
{
    const QString path = readertest::writeReport(m_dir, xml);
    return convert(m_handler, path);
}

// What each page must satisfy however bad the input was: one completion, a closed document and
// well-formed XML. The macros return only from this helper, so after a failure the calling test
// still goes on to its own checks.
void tst_HostileReports::verifyPage(const Outcome &outcome)
{
    QCOMPARE(outcome.results.size(), 1);
    QVERIFY(outcome.html.endsWith(QLatin1String("</html>")));
    const QString problem = xmlProblem(outcome.html.toUtf8());
    // Shows the reader's message with line and column, which leads to the broken place in the
    // page.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Cuts the full report at two places for each element name. Two flags say what must follow:
// whether the conversion still counts as successful, and whether the general information is
// already on the page.
void tst_HostileReports::truncated_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("generalInfoShown");

    QTest::newRow("empty file") << QByteArray() << false << false;
    QTest::newRow("inside the XML declaration") << QByteArray("<?xml vers") << false << false;

    const QByteArray full = fullReport();
    const QByteArray testInfoEnd("</testInfo>");
    // Offset just behind </testInfo>. A cut before it loses the general information, because the
    // table needs the whole element; a cut at or after it keeps the table.
    const int generalInfoAt = full.indexOf(testInfoEnd) + testInfoEnd.size();
    // Every element name of the fixture, cut inside its start tag and inside its content.
    QRegularExpression startTag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)"));
    // Only the first occurrence of a name makes rows, which keeps the row names unique and their
    // number small.
    QSet<QString> seen;
    auto it = startTag.globalMatch(QString::fromUtf8(full));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        // The fixture is ASCII, so character offsets are byte offsets.
        const int tagStart = match.capturedStart(0);
        // One character short of the end of the name, so the cut falls inside it: <report is cut
        // to "<repor".
        const int insideTag = match.capturedEnd(0) - 1;
        // First byte after the start tag. The content row keeps one byte more, so the reader has
        // seen the complete tag and the start of what follows.
        const int contentStart = full.indexOf('>', tagStart) + 1;
        // A cut inside the <report tag itself leaves no root element, so nothing was read and the
        // result is false. A cut in any later tag comes after the root has started and gives true.
        const bool reportStarted = name != QLatin1String("report");
        QTest::newRow(qPrintable(QStringLiteral("inside <%1> tag").arg(name)))
            << full.left(insideTag) << reportStarted << (insideTag >= generalInfoAt);
        QTest::newRow(qPrintable(QStringLiteral("inside %1 content").arg(name)))
            << full.left(contentStart + 1) << true << (contentStart >= generalInfoAt);
    }
    // Keeps "</r" of the last end tag: all data has been read and only the end is damaged.
    QTest::newRow("before the last end tag")
        << full.left(full.lastIndexOf("</report>") + 3) << true << true;
}

// A damaged file still gives a full page. The result flag selects the wording of the message, and
// the error line must carry a position and a text.
void tst_HostileReports::truncated()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, result);
    QFETCH(bool, generalInfoShown);

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {result});
    QVERIFY(outcome.html.contains(errorBlock));
    QVERIFY(outcome.html.contains(result ? notFullyProcessed : notProcessed));
    const QRegularExpressionMatch line = errorLine(outcome.html);
    // The error block stands near the end of the page, so the last 400 characters are the useful
    // part to print.
    QVERIFY2(line.hasMatch(), qPrintable(outcome.html.right(400)));
    QVERIFY(!line.captured(3).trimmed().isEmpty());
    // What was read before the break stays on the page.
    QCOMPARE(outcome.html.contains(QLatin1String("J. Doe &amp; Sons")), generalInfoShown);
}

void tst_HostileReports::garbage_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Left uninitialized because the loop below fills every byte. The fixed start value makes the
    // bytes the same on every run, so a failure can be repeated.
    QByteArray random(64 * 1024, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &c : random) {
        // Unsigned arithmetic wraps at 2^32 by definition. From 12345 the first new state is
        // 3554416254.
        state = state * 1103515245u + 12345u;
        // Takes the top byte, since the low bits of such a generator repeat after a short period.
        // The first byte is 3554416254 >> 24 = 211.
        c = char(state >> 24);
    }
    QTest::newRow("random bytes") << random;
    // Long enough to catch code that treats the data as a C string and sees an empty one.
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
    QTest::newRow("PNG header") << QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB");
    // A byte-order mark with no document after it: the file is not empty, yet there is nothing to
    // parse.
    QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("text, no markup") << QByteArray("just some words\n");
}

// Input without a root element gives false and the "not processed" message, but still a complete,
// well-formed page with an error line.
void tst_HostileReports::garbage()
{
    QFETCH(QByteArray, bytes);
    const Outcome outcome = convertBytes(bytes);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {false});
    QVERIFY(outcome.html.contains(errorBlock));
    QVERIFY(outcome.html.contains(notProcessed));
    QVERIFY(errorLine(outcome.html).hasMatch());
}

void tst_HostileReports::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><report><testInfo><operator>Jörg Ønskeø 測試</operator>"
        "</testInfo></report>");
    // Works on a copy, because replace() changes the string it is called on. The %1 stays in the
    // text until each row fills in its own encoding name.
    const QString declared = QString(xml).replace(
        QStringLiteral("version=\"1.0\""), QStringLiteral("version=\"1.0\" encoding=\"%1\""));
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + xml.toUtf8();
    // FF FE marks little-endian order and FE FF big-endian, so the mark and the flag passed to
    // utf16() have to agree.
    QTest::newRow("UTF-16LE with BOM")
        << QByteArray("\xFF\xFE") + utf16(declared.arg(QStringLiteral("UTF-16")), false);
    QTest::newRow("UTF-16BE with BOM")
        << QByteArray("\xFE\xFF") + utf16(declared.arg(QStringLiteral("UTF-16")), true);
    // With no mark, the reader has to recognise the two-byte form from the first characters before
    // it can read the declaration.
    QTest::newRow("UTF-16LE without BOM, declared")
        << utf16(declared.arg(QStringLiteral("UTF-16LE")), false);
    // The two Chinese characters are removed first, because Latin-1 has no code for them and
    // toLatin1() would write something else in their place. The umlaut and the slashed letters
    // take one byte each.
    QTest::newRow("ISO-8859-1 declared")
        << QString(xml)
               .replace(QStringLiteral(" 測試"), QString())
               .replace(QStringLiteral("version=\"1.0\""),
                        QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\""))
               .toLatin1();
}

void tst_HostileReports::encodings()
{
    QFETCH(QByteArray, bytes);
    const Outcome outcome = convertBytes(bytes);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    QVERIFY2(!outcome.html.contains(errorBlock), qPrintable(outcome.html.right(600)));
    // Looks only for the part of the name that every row contains; the Latin-1 row lacks the
    // Chinese characters.
    QVERIFY(outcome.html.contains(QStringLiteral("Jörg Ønskeø")));
}

void tst_HostileReports::readerMessageWithControlCharacters()
{
    // An undeclared entity whose name runs into control characters: the reader quotes them.
    const Outcome outcome = convertBytes(
        "<report><testInfo><operator>A&l\x16\x16\x16t;B</operator></testInfo></report>");
    verifyPage(outcome);
    QVERIFY(outcome.html.contains(errorBlock));
    // XML 1.0 does not allow the character 0x16, not even as a numeric reference. It can only be
    // replaced, here by U+FFFD, and escaping would not be enough.
    QVERIFY(outcome.html.contains(QChar(QChar::ReplacementCharacter)));
    QVERIFY(!outcome.html.contains(QChar(0x16)));

    // A file name with a control character is shown the same way.
    const QString path
        = readertest::writeReport(m_dir, "<report>", QStringLiteral("bell\x07name.kvxml"));
    // The report is cut off after its root tag, so the page has an error block; the file name
    // passes through the same replacement.
    const Outcome named = convert(m_handler, path);
    verifyPage(named);
    QVERIFY(named.html.contains(QStringLiteral("bell\uFFFDname.kvxml")));
}

// Converts a report with one very large image and checks two things: the image arrives complete,
// and the peak memory stays below what a single pass needs. The order of the steps matters,
// because the peak belongs to the whole process.
void tst_HostileReports::hugeScreenshot()
{
    // 96 MB decoded (128 MB of base64): big enough that any copy of the whole text shows,
    // small enough to stay within seconds.
    const qint64 decodedBytes = 96ll * 1024 * 1024;
    const QString path = m_dir.filePath(QStringLiteral("huge-screenshot.kvxml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // With measured data, so that the page shows the screenshots table.
        file.write("<report><pdMeasurement><measuredData timestamp=\"0\"><dataForDevice "
                   "deviceId=\"1\"><basicData><rmsVoltage>1</rmsVoltage></basicData>"
                   "</dataForDevice></measuredData><screenshots>"
                   "<screenshot timestamp=\"0\" type=\"prpd\"><embeddedFile>\n");
        // 57 bytes become one base64 line of 76 characters.
        QByteArray block;
        // A simple repeating pattern over 57 * 1024 = 58368 bytes. The cast keeps the low byte of
        // each number.
        for (int i = 0; i < 57 * 1024; ++i)
            block.append(char(i * 7 + 3));
        // 57 divides by 3, so no line ends in padding and all lines together form one base64
        // stream. The line breaks and spaces between them have to be ignored when it is decoded.
        QByteArray lines;
        for (int i = 0; i < 1024; ++i)
            lines += block.mid(i * 57, 57).toBase64() + "\n    ";
        // Rounds down: 100663296 / 58368 gives 1724 blocks, a little less than the 96 MB asked
        // for.
        const qint64 blocks = decodedBytes / block.size();
        for (qint64 i = 0; i < blocks; ++i)
            QVERIFY(file.write(lines) == lines.size());
        file.write("</embeddedFile></screenshot></screenshots></pdMeasurement></report>\n");
    }
    // Repeats that rounding, so the expected size is 1724 * 58368 = 100626432 bytes.
    const qint64 expectedDecoded = decodedBytes / (57 * 1024) * (57 * 1024);

    // The page itself is thrown away as it arrives; storing it would add well over 128 MB to the
    // memory being measured.
    CountingDevice page;
    const qint64 before = procStatusKilobytes("VmRSS");
    // Has to come after the file was written and directly before the conversion, or a peak from
    // earlier work would be counted.
    const bool peakReset = resetPeakResidentSize();
    QSignalSpy complete(&m_handler, &ReportConverter::Handler::processingComplete);
    // The call returns when the conversion is done, which is why the peak can be read in the next
    // line and the signal checked without waiting.
    m_handler.onProcessRequest(path, &page);
    const qint64 peak = procStatusKilobytes("VmHWM");
    // Removed before the first check, so that a failing test does not leave the large file behind.
    QFile::remove(path);

    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.at(0).at(0).toBool(), true);
    QVERIFY(page.endsWith("</html>"));
    const QByteArray *image = nullptr;
    // Screenshots are kept by time, then type, then channel number. This one has no deviceId and
    // is found under -1.
    for (const auto &[time, byType] : m_handler.screenshots()) {
        Q_UNUSED(time);
        if (byType.contains(QStringLiteral("prpd")))
            image = &byType.value(QStringLiteral("prpd")).constFind(-1).value();
    }
    // The pointer leads into the handler's own data and is good only until the handler converts
    // another report.
    QVERIFY(image);
    QCOMPARE(qint64(image->size()), expectedDecoded);
    // The page carries the image again as base64.
    QVERIFY(page.count() > expectedDecoded * 4 / 3);

    // The checks on content have already run, so skipping here gives up only the memory limit.
    if (!peakReset || before < 0 || peak < 0)
        QSKIP("the peak resident size cannot be measured here");
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizers keep freed memory in quarantine: the peak says nothing here");
#endif
    // The XML reader hands over a text node only as a whole, held as UTF-16: 8/3 bytes per
    // decoded byte. Beyond that the converter may hold the decoded image and 100 MB.
    const qint64 growthMb = (peak - before) / 1024;
    const qint64 decodedMb = expectedDecoded / (1024 * 1024);
    // With 95 full megabytes decoded, this is 253 for the text as UTF-16, 95 for the image and 100
    // to spare: 448 MB. A second copy of the text would exceed it.
    const qint64 limitMb = decodedMb * 8 / 3 + decodedMb + 100;
    qInfo("decoded %lld MB, peak resident growth %lld MB (limit %lld MB)", decodedMb, growthMb,
          limitMb);
    QVERIFY2(growthMb < limitMb, qPrintable(QStringLiteral("grew by %1 MB").arg(growthMb)));
}

void tst_HostileReports::entityExpansion_data()
{
    QTest::addColumn<QByteArray>("xml");

    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE report [\n<!ENTITY lol \"lol\">\n";
    // Each level refers ten times to the one below, and the first level to plain &lol;. Level 9
    // therefore stands for 10^9 copies of "lol", about 3 GB, from a file of a few hundred bytes.
    for (int i = 1; i <= 9; ++i)
        laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">\n")
                      .arg(i)
                      .arg(QString(QStringLiteral("&lol%1;").arg(i == 1 ? QString()
                                                                        : QString::number(i - 1)))
                               .repeated(10))
                      .toUtf8();
    laughs += "]>\n<report><testInfo><operator>&lol9;</operator></testInfo></report>\n";
    QTest::newRow("billion laughs in text") << laughs;

    // The same declarations, used where a number is expected, because attribute values are
    // expanded on a different path from text.
    QByteArray inAttribute = laughs;
    inAttribute.replace("<testInfo><operator>&lol9;</operator></testInfo>",
                        "<pdMeasurement reportingInterval=\"&lol9;\"/>");
    QTest::newRow("billion laughs in an attribute") << inAttribute;

    // No nesting here: 50000 references to a text of 50000 characters make 2.5 * 10^9 characters
    // from about 200 KB. A limit on depth alone would not stop it.
    QByteArray quadratic = "<!DOCTYPE report [<!ENTITY a \"" + QByteArray(50000, 'a')
        + "\">]>\n<report><testInfo><operator>";
    for (int i = 0; i < 50000; ++i)
        quadratic += "&a;";
    quadratic += "</operator></testInfo></report>";
    QTest::newRow("quadratic blow-up") << quadratic;
}

// The result flag is left open; what counts is the error line, a page below 1 MB and no trace of
// expanded text.
void tst_HostileReports::entityExpansion()
{
    QFETCH(QByteArray, xml);
    QElapsedTimer timer;
    timer.start();
    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    // Refused with the reader's message, and the expansion never reaches the page.
    QVERIFY(outcome.html.contains(errorBlock));
    QVERIFY(errorLine(outcome.html).hasMatch());
    QVERIFY(outcome.html.size() < 1024 * 1024);
    // Four copies in a row can only come from an expansion, since the declaration holds a single
    // one.
    QVERIFY(!outcome.html.contains(QLatin1String("lollollollol")));
    QVERIFY(!outcome.html.contains(
        QLatin1String("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")));
}

void tst_HostileReports::externalEntities_data()
{
    QTest::addColumn<QByteArray>("xml");

    // The secret file is written by the test; its path goes into the documents.
    const QByteArray secret = m_dir.filePath(QStringLiteral("secret.txt")).toUtf8();
    // externalEntities() creates both files for each row just before it converts. Here only their
    // paths are needed.
    const QByteArray dtd = m_dir.filePath(QStringLiteral("evil.dtd")).toUtf8();
    // Given as a file URL, while later rows use the bare path, so both spellings are covered.
    QTest::newRow("external general entity") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE report [<!ENTITY x SYSTEM \"file://" + secret
        + "\">]><report><testInfo><operator>&x;</operator></testInfo></report>");
    // A relative name that would lead to the secret if it were looked up beside the report.
    QTest::newRow("external entity, relative path")
        << QByteArray("<!DOCTYPE report [<!ENTITY x SYSTEM \"secret.txt\">]>"
                      "<report><testInfo><customer>&x;</customer></testInfo></report>");
    QTest::newRow("public external entity")
        << QByteArray("<!DOCTYPE report [<!ENTITY x PUBLIC \"-//X//Y\" \"" + secret
                      + "\">]><report><testInfo><operator>&x;</operator></testInfo></report>");
    // The entity is declared nowhere but in the outer file. If its text appeared on the page, that
    // file must have been read.
    QTest::newRow("external DTD") << QByteArray(
        "<!DOCTYPE report SYSTEM \"" + dtd
        + "\"><report><testInfo><operator>&fromdtd;</operator></testInfo></report>");
    // The parameter entity pulls the same outer file into the internal subset, a second way to
    // reach the declaration.
    QTest::newRow("external parameter entity")
        << QByteArray("<!DOCTYPE report [<!ENTITY % p SYSTEM \"" + dtd
                      + "\"> %p;]><report><testInfo><operator>&fromdtd;</operator></testInfo>"
                        "</report>");
    QTest::newRow("external entity in an attribute")
        << QByteArray("<!DOCTYPE report [<!ENTITY x SYSTEM \"" + secret
                      + "\">]><report><pdMeasurement reportingInterval=\"&x;\"/></report>");
}

void tst_HostileReports::externalEntities()
{
    QFETCH(QByteArray, xml);

    // Both files really exist and are closed before the conversion. With a missing file the text
    // would stay away from the page even if the reader did try to open it, and the test would
    // prove nothing.
    const QByteArray secretText("TOP-SECRET-CONTENT-7f3a");
    {
        QFile secret(m_dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly | QIODevice::Truncate));
        secret.write(secretText);
        QFile dtd(m_dir.filePath(QStringLiteral("evil.dtd")));
        QVERIFY(dtd.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dtd.write("<!ENTITY fromdtd \"" + secretText + "\">");
    }

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    // The reader never resolves an external entity: the reference is an unresolved token that
    // the converter skips, and the rest of the report is read.
    QCOMPARE(outcome.results, QList<bool> {true});
    // The heading shows that the report was really processed, so the missing secret does not come
    // from an empty page.
    QVERIFY(outcome.html.contains(QLatin1String("PD Measurement Report")));
    QVERIFY(!outcome.html.contains(QLatin1String(secretText)));
    // The shorter text also catches a secret that was only partly copied or cut off.
    QVERIFY(!outcome.html.contains(QLatin1String("TOP-SECRET")));
}

// Each row repeats its opening text depth times. Code that calls itself once for each level would
// run out of stack at such depths.
void tst_HostileReports::deepNesting_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("closed");

    QTest::newRow("unknown elements, 100000 deep")
        << QByteArray("<x>") << QByteArray("</x>") << 100000 << true;
    QTest::newRow("screenshot in screenshot, 100000 deep")
        << QByteArray("<screenshot>") << QByteArray("</screenshot>") << 100000 << true;
    // Two elements for each repetition, so 50000 repetitions again give 100000 levels.
    QTest::newRow("alternating table elements, 100000 deep")
        << QByteArray("<dataForDevice><basicData>") << QByteArray("</basicData></dataForDevice>")
        << 50000 << true;
    // No end tags at all: the file ends at its deepest point and must be reported as only partly
    // read.
    QTest::newRow("never closed, 100000 deep")
        << QByteArray("<x a=\"1\">") << QByteArray() << 100000 << false;
}

void tst_HostileReports::deepNesting()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    QFETCH(int, depth);
    QFETCH(bool, closed);

    QByteArray xml = "<report><pdMeasurement>";
    // Reserves the final size up front, so the text does not grow in steps; the 64 bytes cover the
    // inner element and the closing tags.
    xml.reserve(xml.size() + depth * (open.size() + close.size()) + 64);
    for (int i = 0; i < depth; ++i)
        xml += open;
    // Placed at the deepest point, so a known element turns up where no device is open.
    xml += "<name>deep</name>";
    for (int i = 0; i < depth; ++i)
        xml += close;
    if (closed)
        xml += "</pdMeasurement></report>";

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    // True for the unclosed row as well, because its root element was read before the data ended.
    QCOMPARE(outcome.results, QList<bool> {true});
    if (closed)
        QVERIFY(!outcome.html.contains(errorBlock) || open.startsWith("<dataForDevice"));
    else
        QVERIFY(outcome.html.contains(notFullyProcessed));
}

void tst_HostileReports::hugeAttributeValues_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("shown");

    const QByteArray mega(1024 * 1024, 'A');
    // Digits only, but far beyond the range of a double, so the conversion to a number overflows.
    const QByteArray digits(1024 * 1024, '7');
    QTest::newRow("reporting interval of a million digits")
        << QByteArray("<report><pdMeasurement reportingInterval=\"" + digits + "\"/></report>")
        << QString();
    QTest::newRow("timestamp of a million digits")
        << QByteArray("<report><pdMeasurement><measuredData timestamp=\"" + digits
                      + "\"><dataForDevice deviceId=\"1\"><basicData><rmsVoltage>1</rmsVoltage>"
                        "</basicData></dataForDevice></measuredData></pdMeasurement></report>")
        << QString();
    // The label is text for the reader and has to reach the page; its first 1000 characters are
    // enough to prove that.
    QTest::newRow("custom label of a megabyte")
        << QByteArray("<report><testInfo><customInfo customLabel1=\"" + mega
                      + "\"><customField1>v</customField1></customInfo></testInfo></report>")
        << QString::fromLatin1(mega.left(1000));
    // The type also goes into the name of the exported image, which makes that name longer than a
    // file system accepts.
    QTest::newRow("screenshot type of a megabyte")
        << QByteArray("<report><pdMeasurement><screenshots><screenshot type=\"" + mega
                      + "\"><embeddedFile>iVBORw0KGgo=</embeddedFile></screenshot></screenshots>"
                        "</pdMeasurement></report>")
        << QString();
    QTest::newRow("compliance state of a megabyte")
        << QByteArray("<report><pdMeasurement><sensorList><device><deviceId>1</deviceId>"
                      "<deviceSettings deviceId=\"1\"/><deviceStatus iec60270ComplianceState=\""
                      + mega + "\"/></device></sensorList></pdMeasurement></report>")
        << QString();
    // The attribute name starts like a known one and then goes on for a megabyte, so a comparison
    // by prefix would take it for passFailThreshold.
    QTest::newRow("a megabyte of attribute names") << QByteArray(
        "<report><pdMeasurement><assessmentThresholds " + QByteArray("passFailThreshold") + mega
        + "=\"1\"/></pdMeasurement></report>") << QString();
}

void tst_HostileReports::hugeAttributeValues()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, shown);

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    if (!shown.isEmpty())
        QVERIFY(outcome.html.contains(shown));

    // The exports work on what was read; a file name that is too long is skipped.
    QTemporaryDir images;
    // Only this row produces the warning. Expecting it for the others would announce something
    // that does not happen.
    if (QByteArray(QTest::currentDataTag()) == "screenshot type of a megabyte") {
        WarningGuard::expect(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^cannot open image file .* \"File name too "
                                              "long\"$")));
    }
    QSignalSpy imagesDone(&m_handler, &ReportConverter::Handler::imageExportComplete);
    m_handler.onExportImagesTo(QStringLiteral("report"), images.path());
    // Checks that the export finishes and signals once. Its flag is not compared, since one row
    // has an image that cannot be written.
    QCOMPARE(imagesDone.size(), 1);
    QSignalSpy csvDone(&m_handler, &ReportConverter::Handler::csvExportComplete);
    m_handler.onSaveToCsv(images.filePath(QStringLiteral("data.csv")), true, QStringLiteral(","),
                          QStringLiteral("."), true);
    QCOMPARE(csvDone.size(), 1);
}

// Twelve spellings in two forms make 24 rows. 1e309 is written as a normal number but overflows to
// infinity, 4.9e-324 is the smallest positive double and 1.7976931348623157e308 the largest.
void tst_HostileReports::nonFiniteNumbers_data()
{
    QTest::addColumn<QByteArray>("xml");

    for (const char *value : {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "-Infinity", "1e309",
                              "-1e309", "-0", "4.9e-324", "1.7976931348623157e308"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 everywhere").arg(QLatin1String(value))))
            << numericReport(value, true);
        QTest::newRow(
            qPrintable(QStringLiteral("%1 among finite values").arg(QLatin1String(value))))
            << numericReport(value, false);
    }
}

void tst_HostileReports::nonFiniteNumbers()
{
    QFETCH(QByteArray, xml);

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    const QByteArray page = outcome.html.toUtf8();
    // An attribute such as x="nan" is still well-formed XML, so verifyPage() cannot notice it and
    // this second check is needed.
    const QString coordinate = nonFiniteSvgCoordinate(page);
    QVERIFY2(coordinate.isEmpty(), qPrintable(coordinate));

    // The data records are script: only the script forms NaN and Infinity may appear.
    static const QRegularExpression scriptBlock(QStringLiteral("<script[^>]*>(.*?)</script>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    // Finds nan or inf directly after a colon, comma or opening bracket, with or without a minus
    // sign: "[-inf" matches. NaN and Infinity do not, because the match is case-sensitive and \b
    // requires the word to end there.
    static const QRegularExpression lowerCaseNonFinite(QStringLiteral("[:,\\[]\\s*-?(nan|inf)\\b"));
    auto scripts = scriptBlock.globalMatch(outcome.html);
    while (scripts.hasNext()) {
        const QString script = scripts.next().captured(1);
        const QRegularExpressionMatch bad = lowerCaseNonFinite.match(script);
        // Prints the surroundings of the match. capturedStart() can be near 0, or -1 without a
        // match, and qMax() keeps the start from going below zero.
        QVERIFY2(!bad.hasMatch(), qPrintable(script.mid(qMax(0, bad.capturedStart() - 60), 160)));
    }

    // Re-drawn diagrams for every pair of quantities stay finite too.
    for (const int id : {1, 2}) {
        // 21 pairs for each of the two channels, so the diagrams are drawn 42 times for each row
        // of the table.
        for (const char *v : voltageKeys) {
            for (const char *q : chargeKeys) {
                // New spies for each pair, so that a count of 1 belongs to exactly this request.
                // One request has to send both diagrams.
                QSignalSpy time(&m_handler, &ReportConverter::Handler::timeDiagramUpdated);
                QSignalSpy qv(&m_handler, &ReportConverter::Handler::qvDiagramUpdated);
                m_handler.onRecreateSVGDiagrams(id, QLatin1String(v), QLatin1String(q));
                QCOMPARE(time.size(), 1);
                QCOMPARE(qv.size(), 1);
                for (const QString &svg :
                     {time.at(0).at(0).toString(), qv.at(0).at(0).toString()}) {
                    // The wrapper gives the fragment a single root element, which the XML reader
                    // needs even if the text holds more than one element or none.
                    const QByteArray wrapped = "<div>" + svg.toUtf8() + "</div>";
                    const QString problem = xmlProblem(wrapped);
                    QVERIFY2(problem.isEmpty(), qPrintable(problem));
                    const QString bad = nonFiniteSvgCoordinate(wrapped);
                    QVERIFY2(bad.isEmpty(),
                             qPrintable(QStringLiteral("%1 for %2/%3")
                                            .arg(bad, QLatin1String(v), QLatin1String(q))));
                }
            }
        }
    }

    QTemporaryDir out;
    QSignalSpy csvDone(&m_handler, &ReportConverter::Handler::csvExportComplete);
    // Uses a semicolon and a comma where other tests pass a comma and a point, so the second pair
    // of separators meets the special values too.
    m_handler.onSaveToCsv(out.filePath(QStringLiteral("data.csv")), false, QStringLiteral(";"),
                          QStringLiteral(","), true);
    QCOMPARE(csvDone.size(), 1);
}

// Pairs of times for the first and second row. Each is a valid finite number; the trouble lies in
// their differences, sums and conversions.
void tst_HostileReports::extremeTimestamps_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    QTest::newRow("largest double") << QByteArray("0") << QByteArray("1.7976931348623157e308");
    QTest::newRow("negative largest double")
        << QByteArray("-1.7976931348623157e308") << QByteArray("0");
    // The distance between these two is larger than any double, so a plain subtraction gives
    // infinity.
    QTest::newRow("both ends") << QByteArray("-1.7976931348623157e308")
                               << QByteArray("1.7976931348623157e308");
    // Near 1e300 neighbouring doubles are about 1.5e284 apart. Adding an interval of a second
    // changes nothing there, and a loop that steps by it would not advance.
    QTest::newRow("1e300 apart by one interval")
        << QByteArray("1e300") << QByteArray("1.0000000000000001e300");
    // 2^63 is about 9.22e18, so 1e19 does not fit a signed 64-bit integer and converting it to one
    // is undefined in C++.
    QTest::newRow("beyond 2^63 seconds") << QByteArray("0") << QByteArray("1e19");
    // The second time is smaller than the first, so this row also covers times that run backwards.
    QTest::newRow("denormal") << QByteArray("4.9e-324") << QByteArray("0");
}

void tst_HostileReports::extremeTimestamps()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    // Template for one row; the three marks are filled in on a copy, because replace() changes its
    // own array.
    const QByteArray row
        = "<measuredData timestamp=\"%T\"><dataForDevice deviceId=\"1\"><basicData>"
          "<grossPDRate>1</grossPDRate><apparentCharge>%Q</apparentCharge>"
          "<rmsVoltage>%V</rmsVoltage></basicData></dataForDevice>"
          "<deviceStatus/></measuredData>";
    // The second time is also used as test duration, settings time and screenshot time, so each
    // place that formats a time meets the extreme value.
    QByteArray xml = "<report><testInfo><testDuration>" + second
        + "</testDuration></testInfo><pdMeasurement><sensorList><device><deviceId>1</deviceId>"
          "<deviceSettings deviceId=\"1\" timestamp=\""
        + second + "\"/></device></sensorList>";
    xml += QByteArray(row).replace("%T", first).replace("%Q", "1e-12").replace("%V", "1000");
    xml += QByteArray(row).replace("%T", second).replace("%Q", "2e-12").replace("%V", "2000");
    xml += "<screenshot timestamp=\"" + second
        + "\"><embeddedFile>iVBORw0KGgo=</embeddedFile></screenshot></pdMeasurement></report>";

    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    const QString coordinate = nonFiniteSvgCoordinate(outcome.html.toUtf8());
    QVERIFY2(coordinate.isEmpty(), qPrintable(coordinate));
    // Times are the keys of the rows, and a NaN among them would break their order. Each must have
    // stayed finite.
    for (const auto &[time, row] : m_handler.measuredValues().rows()) {
        Q_UNUSED(row);
        QVERIFY(std::isfinite(time));
    }

    QTemporaryDir out;
    QSignalSpy imagesDone(&m_handler, &ReportConverter::Handler::imageExportComplete);
    m_handler.onExportImagesTo(QStringLiteral("report"), out.path());
    QCOMPARE(imagesDone.size(), 1);
    // One screenshot gives one file, even with an extreme time in its name. This count has to come
    // before the CSV export, which writes into the same folder.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);
    QSignalSpy csvDone(&m_handler, &ReportConverter::Handler::csvExportComplete);
    m_handler.onSaveToCsv(out.filePath(QStringLiteral("data.csv")), true, QStringLiteral(","),
                          QStringLiteral("."), true);
    QCOMPARE(csvDone.size(), 1);
    QSignalSpy time(&m_handler, &ReportConverter::Handler::timeDiagramUpdated);
    // Draws the time diagram once more on request, because this path is separate from the page
    // that was checked above.
    m_handler.onRecreateSVGDiagrams(1, QStringLiteral("rmsVoltage"),
                                    QStringLiteral("apparentCharge"));
    QCOMPARE(time.size(), 1);
    const QString bad
        = nonFiniteSvgCoordinate("<div>" + time.at(0).at(0).toString().toUtf8() + "</div>");
    QVERIFY2(bad.isEmpty(), qPrintable(bad));
}

// Covers work that grows with the square of the number of channels: 10000 channels would mean 10^8
// steps. The time is printed but not limited, since it depends on the machine.
void tst_HostileReports::tenThousandChannels()
{
    const int channels = 10000;
    QByteArray xml = "<report><pdMeasurement><sensorList>";
    for (int id = 0; id < channels; ++id)
        xml += "<device><deviceId>" + QByteArray::number(id) + "</deviceId><name>ch"
            + QByteArray::number(id) + "</name><deviceSettings deviceId=\"" + QByteArray::number(id)
            + "\" timestamp=\"0\"/></device>";
    xml += "</sensorList><measuredData timestamp=\"0\">";
    for (int id = 0; id < channels; ++id)
        xml += "<dataForDevice deviceId=\"" + QByteArray::number(id)
            + "\"><basicData><grossPDRate>1</grossPDRate><apparentCharge>1e-12</apparentCharge>"
              "<rmsVoltage>1000</rmsVoltage></basicData></dataForDevice>";
    xml += "</measuredData></pdMeasurement></report>";

    QElapsedTimer timer;
    timer.start();
    const Outcome outcome = convertBytes(xml);
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    QCOMPARE(outcome.deviceLists.size(), 1);
    // The numbers run from 0 to 9999, so 0 has to count as a valid channel number and none may be
    // dropped.
    QCOMPARE(outcome.deviceLists.at(0).size(), channels);
    QVERIFY(outcome.html.contains(QLatin1String("ch9999")));
    qInfo("10000 channels converted in %lld ms, page of %d characters", timer.elapsed(),
          int(outcome.html.size()));
}

void tst_HostileReports::duplicateChannelIds()
{
    const Outcome outcome = convertBytes(
        "<report><pdMeasurement><sensorList>"
        "<device><deviceId>4</deviceId><name>first</name><serialNumber>S1</serialNumber></device>"
        "<device><deviceId>4</deviceId><name>second</name><serialNumber>S2</serialNumber></device>"
        "</sensorList><measuredData timestamp=\"0\">"
        "<dataForDevice "
        "deviceId=\"4\"><basicData><rmsVoltage>1</rmsVoltage></basicData></dataForDevice>"
        "<dataForDevice "
        "deviceId=\"4\"><basicData><rmsVoltage>2</rmsVoltage></basicData></dataForDevice>"
        "</measuredData></pdMeasurement></report>");
    verifyPage(outcome);
    QCOMPARE(outcome.results, QList<bool> {true});
    // The later channel replaces the earlier one; its later value replaces the earlier one.
    QCOMPARE(outcome.deviceLists.size(), 1);
    QCOMPARE(outcome.deviceLists.at(0).size(), 1);
    QCOMPARE(outcome.deviceLists.at(0).at(0).name, QStringLiteral("second"));
    // Searches for the name as the whole text of an element, so the word may still occur elsewhere
    // on the page.
    QVERIFY(!outcome.html.contains(QLatin1String(">first<")));
    // Gives -1 when the column is missing; the comparison in the next line is then expected to
    // fail.
    const int column = m_handler.columnIndex().value(QStringLiteral("rmsVoltage"), -1);
    QCOMPARE(m_handler.measuredValues().value(0, 4, column), std::optional<double>(2));
}

// The flag says whether the old content stays readable. On POSIX systems an open file survives the
// removal or replacement of its name, while truncating or overwriting changes the very file that
// is being read.
void tst_HostileReports::fileChangedWhileRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("complete");

    QTest::newRow("deleted") << QStringLiteral("delete") << true;
    QTest::newRow("replaced by rename") << QStringLiteral("rename") << true;
    QTest::newRow("truncated in place") << QStringLiteral("truncate") << false;
    QTest::newRow("overwritten in place") << QStringLiteral("overwrite") << false;
}

// Stops the worker at its first write, changes the file behind its back, lets it go on and looks
// at the finished page.
void tst_HostileReports::fileChangedWhileRead()
{
    QFETCH(QString, change);
    QFETCH(bool, complete);

    const QString path = m_dir.filePath(QStringLiteral("changing.kvxml"));
    {
        ReportGeneratorOptions options;
        options.channels = 2;
        // Makes the file large enough that most of it is still unread when the worker stops at the
        // gate.
        options.rows = 20000;
        options.screenshots = 0;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(ReportGenerator(options).write(&file));
    }
    // If the generator wrote less, the reader could have taken in the whole file before the
    // change, and the in-place rows would no longer test anything.
    QVERIFY(QFileInfo(path).size() > 2 * 1024 * 1024);

    // The page of the unchanged file, for comparison.
    QBuffer reference;
    // Converted by its own handler without a gate, while the file is still intact. The complete
    // rows must give exactly these bytes.
    reference.open(QIODevice::WriteOnly);
    {
        ReportConverter::Handler handler;
        handler.onProcessRequest(path, &reference);
    }

    ReportConverter converter;
    GateDevice page;
    QSignalSpy done(&converter, &ReportConverter::processingComplete);
    // Returns while the worker is still running, so the test can change the file during the
    // conversion.
    converter.process(path, &page);
    // The worker waits in its first write (the general information table): the file is open
    // and only its beginning has been read.
    QVERIFY(page.firstWrite.tryAcquire(1, 10000));
    // The closing root tag is left out here; each branch that uses the text adds it.
    const QByteArray replacement = "<report><testInfo><operator>REPLACEMENT</operator></testInfo>";
    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("rename")) {
        const QString other = m_dir.filePath(QStringLiteral("other.kvxml"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(replacement + "</report>");
        // Closed before the rename, so the new file is complete at the moment it takes over the
        // name.
        file.close();
        // The system call replaces an existing target in one step, whereas QFile::rename() refuses
        // when the target exists.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData())
                == 0);
    } else if (change == QLatin1String("truncate")) {
        // The file has no bytes left at the reader's position, so the next read finds the end.
        QVERIFY(QFile::resize(path, 0));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The reader goes on at its old offset, where it now finds spaces instead of the rest of
        // the report. The operator text at the start lies behind it and must not appear on the
        // page.
        file.write(replacement + QByteArray(4 * 1024 * 1024, ' ') + "</report>");
    }
    // Only now, when the change is complete, may the worker read on; an earlier release would make
    // the outcome depend on timing.
    page.proceed.release();

    // Runs the event loop while it waits, so that a signal from the worker thread can be delivered
    // here.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    QCOMPARE(done.size(), 1);
    // True in all four rows, since even in the damaged ones the beginning of the report was read.
    QCOMPARE(done.at(0).at(0).toBool(), true);
    const QByteArray html = page.data();
    QVERIFY(html.endsWith("</html>"));
    // The page has to be well-formed although the data broke off in the middle of a table.
    const QString problem = xmlProblem(html);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!html.contains("REPLACEMENT"));
    if (complete) {
        // The open file still reads the old content to its end.
        QCOMPARE(html.size(), reference.data().size());
        // Compared after the sizes, so a difference in length is reported with its numbers, and
        // without printing two whole pages when the bytes differ.
        QVERIFY(html == reference.data());
    } else {
        QVERIFY(html.contains(errorBlock.toUtf8()));
        QVERIFY(html.contains(notFullyProcessed.toUtf8()));
    }
    // Leaves no file for the next row. After the deleted row there is nothing to remove, and the
    // call just returns false.
    QFile::remove(path);
}

// Needs no display: the tests run with a QCoreApplication. The moc file follows because the test
// class is defined in this source file.
QTEST_GUILESS_MAIN(tst_HostileReports)
#include "tst_hostilereports.moc"
