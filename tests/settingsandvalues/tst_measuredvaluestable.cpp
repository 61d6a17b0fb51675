// The Measured Values table and the data feed script of converted fixture reports.
#include "tablestestsupport.h"
#include "warningguard.h"

#include <QBuffer>
#include <QtTest>

using namespace settingsandvalues;

namespace {

// Checks the measured values table and the worker script that feeds its data, on converted report
// fixtures. The expected table cells are built from one list of cell descriptions, with
// placeholders that expandFormatted turns into text, while the script is compared as raw text
// between a fixed head and tail. The printed rows and the script's records come from the same
// fixtures but follow different rules for zero, missing and non-finite values, so both are tested.
// The last test hands the converter a recording device to see where its writes end.
const QString feedHead = QStringLiteral(
    "<script type=\"text/javascript\">\n"
    "                      function fn2workerURL(fn, arg) {\n"
    "                      let blob = new Blob(['('+fn.toString()+')('+arg+')'], { type: "
    "'application/javascript' })\n"
    "                        return URL.createObjectURL(blob)\n"
    "                      }\n"
    "\n"
    "                    function workerFn(deviceInfo) {\n"
    "                      let worker = self;\n"
    "\n"
    "                      try {\n"
    "                            "
    "self.importScripts(\"report:///ARVENKO/Quillmere/ReportViewer/js/ReportOptions.js\")\n"
    "                       } catch (error) {\n"
    "                         console.error(\"error: \", error)\n"
    "                       }\n"
    "\n"
    "                      self.onmessage = event => {\n"
    "                        worker.postMessage(makeDataTable(event.data))\n"
    "                      };\n"
    "\n"
    "                      self.deviceInfo = deviceInfo;\n"
    "                      self.dataTable = [");
// Starts with the bracket that closes the dataTable array and the brace that closes workerFn, so
// the records lie exactly between head and tail. The worker is built from the function's source
// text and can't see window, which is why deviceInfo is passed in as JSON.
const QString feedTail
    = QStringLiteral("]\n"
                     "                      }\n"
                     "\n"
                     "                      window.addEventListener(\"load\",  () => {\n"
                     "                        window.worker = new Worker(fn2workerURL(workerFn, "
                     "JSON.stringify(window.deviceInfo)))\n"
                     "                        window.worker.onerror = event => {\n"
                     "                            console.warn(\"error! \" + event);\n"
                     "                        };\n"
                     "\n"
                     "                        window.worker.onmessage = event => { "
                     "finishDataTableUpdate(event.data); }\n"
                     "                       });\n"
                     "                    </script>");

// Tells which of the three widths passed to the builders a cell takes as its colspan.
enum SpanKind { Pd, Riv, Voltage };

// The class text is kept twice because the head adds layout classes, before the cell's own classes
// or on both sides of them, so one can't be derived from the other by a fixed prefix.
struct CellText
{
    const char *headerClass;
    const char *bodyClass;
    SpanKind span;
    // UTF-8 text that is already HTML. One label holds a literal root sign, so the builders
    // convert with fromUtf8.
    const char *label;
};

// The twelve cells of a channel in column order.
const CellText cells[] = {
    {"absAnchor twoEm fixedWidth pd apparentCharge", "pd apparentCharge", Pd,
     "Q<sub>IEC/WTD</sub>"},
    {"absAnchor twoEm fixedWidth pd peakCharge", "pd peakCharge", Pd, "|Q|<sub>Max</sub>"},
    {"absAnchor twoEm fixedWidth pd averageCharge", "pd averageCharge", Pd, "|Q|<sub>Avg PD</sub>"},
    {"absAnchor twoEm fixedWidth pd apparentAverageCharge", "pd apparentAverageCharge", Pd,
     "|Q|<sub>Avg IEC/WTD</sub>"},
    {"absAnchor twoEm fixedWidth pd minimumCharge", "pd minimumCharge", Pd, "|Q|<sub>Min</sub>"},
    {"absAnchor twoEm fixedWidth pd pdPeakVoltage", "pd pdPeakVoltage", Pd, "V&#770;<sub>PD</sub>"},
    {"absAnchor twoEm fixedWidth pd pdAverageVoltage", "pd pdAverageVoltage", Pd, "V<sub>PD</sub>"},
    {"fixedWidth riv absAnchor twoEm", "riv", Riv, "V<sub>RIV</sub>"},
    {"fixedWidth v rmsVoltage absAnchor twoEm", "v rmsVoltage", Voltage, "V<sub>RMS</sub>"},
    {"fixedWidth v peakVoltage absAnchor twoEm", "v peakVoltage", Voltage, "V&#770;/√2"},
    {"fixedWidth v dcVoltage absAnchor twoEm", "v dcVoltage", Voltage, "V<sub>DC</sub>"},
    {"fixedWidth fV absAnchor twoEm", "fV", Voltage, "f<sub>V</sub>"},
};

// Seven cells use pd, one uses riv and four use voltage, the frequency cell among them. In the
// expected rows pd + riv + 2 * voltage comes to 4, the colspan of a channel's top header cell in
// tableFrame: 1 + 1 + 2, 2 + 0 + 2 or 4 + 0 + 0.
int spanOf(SpanKind kind, int pd, int riv, int voltage)
{
    return kind == Pd ? pd : kind == Riv ? riv : voltage;
}

/// The twelve header cells of one channel in the second header row.
QString headerPiece(int id, int pd, int riv, int voltage)
{
    QString piece;
    for (const CellText &cell : cells) {
        // Cells of an unused kind are still written, with colspan 0. For headerPiece(2, 4, 0, 0)
        // the seven PD cells get 4 and the other five get 0.
        piece
            += QStringLiteral("<th class=\"%1\" scope=\"col\" colspan=\"%2\" deviceId=\"%3\"><div "
                              "class=\"hoverable bottomLeft\">%4</div></th>")
                   .arg(QString::fromUtf8(cell.headerClass))
                   .arg(spanOf(cell.span, pd, riv, voltage))
                   .arg(id)
                   .arg(QString::fromUtf8(cell.label));
    }
    return piece;
}

/// The twelve body cells of one channel in one row; \a values are the cell contents.
QString bodyRun(int id, int pd, int riv, int voltage, const QStringList &values)
{
    // The loop reads entries 0 to 11, so a shorter list would be read past its end. Both
    // emptyValues and withValues return twelve entries.
    Q_ASSERT(values.size() == 12);
    QString run;
    for (int i = 0; i < 12; ++i) {
        // An empty value still gives a cell with an empty div, so a value that isn't shown keeps
        // its column.
        run += QStringLiteral("<td class=\"%1\" deviceId=\"%2\" colspan=\"%3\"><div>%4</div></td>")
                   .arg(QString::fromUtf8(cells[i].bodyClass))
                   .arg(id)
                   .arg(spanOf(cells[i].span, pd, riv, voltage))
                   .arg(values.at(i));
    }
    return run;
}

QStringList emptyValues()
{
    // The vector constructor makes twelve empty strings, one per entry of cells.
    return QStringList(QVector<QString>(12).toList());
}

// Each pair is a column index into cells and the text expected there: 0 is the apparent charge, 7
// RIV, 8 RMS, 10 DC and 11 the frequency. Columns not named stay empty, and an index must lie
// between 0 and 11.
QStringList withValues(std::initializer_list<std::pair<int, QString>> values)
{
    QStringList list = emptyValues();
    for (const auto &[cell, text] : values)
        list[cell] = text;
    return list;
}

/// The records between "self.dataTable = [" and "]" of the feed script.
QString recordsOf(const QString &page)
{
    // If head or tail is missing the result is an empty string, which differs from the records
    // expected in feedRecords, so a broken frame fails there too.
    const int start = page.indexOf(feedHead);
    if (start < 0)
        return {};
    const int recordsStart = start + feedHead.size();
    // The search starts behind the head. The tail begins with the closing bracket, so the bracket
    // is left out of the result.
    const int end = page.indexOf(feedTail, recordsStart);
    return end < 0 ? QString() : page.mid(recordsStart, end - recordsStart);
}

/// Records where each write to the device ended, so that flushes of the text stream show.
class ChunkRecordingBuffer : public QBuffer
{
public:
    // Device positions in bytes, in the order of the writes.
    QVector<qint64> chunkEnds;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QBuffer::writeData(data, length);
        // QIODevice moves its position after writeData returns, so pos() is still the start of
        // this chunk. A write of 100 bytes at position 400 is recorded as 500.
        chunkEnds.append(pos() + written);
        return written;
    }
};

void verifyContains(const QString &page, const QString &fragment)
{
    const QString expected = expandFormatted(fragment);
    // QVERIFY2 returns from this helper and not from the calling test. The test is marked as
    // failed, but its next statements still run.
    QVERIFY2(page.contains(expected), missingFragmentMessage(page, expected).constData());
}

} // namespace

class MeasuredValuesTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void columnSpans_data();
    void columnSpans();
    void printedRows_data();
    void printedRows();
    void tableFrame();
    void feedScriptText();
    void feedRecords_data();
    void feedRecords();
    void flushesAfterEachTable();
};

void MeasuredValuesTableTest::initTestCase()
{
    WarningGuard::install();
    // Needed before the first conversion, since the expected captions and headings are English.
    useEnglish();
}

void MeasuredValuesTableTest::columnSpans_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<int>("pdSpan");
    QTest::addColumn<int>("rivSpan");
    QTest::addColumn<int>("voltageSpan");
    // Used by the body rows only; header rows pass an empty list, which must not reach bodyRun.
    QTest::addColumn<QStringList>("values");

    const QStringList riv = withValues({{0, QStringLiteral("{Q:1e-12}")},
                                        {7, QStringLiteral("{V:0.001}")},
                                        {8, QStringLiteral("{V:1000}")},
                                        {11, QStringLiteral("{F:50}")}});
    QTest::newRow("RIV and voltage, header") << true << 1 << 1 << 1 << 1 << QStringList();
    QTest::newRow("RIV and voltage, body") << false << 1 << 1 << 1 << 1 << riv;
    // Without RIV and voltage the PD cells take the whole width of 4.
    QTest::newRow("neither, header") << true << 2 << 4 << 0 << 0 << QStringList();
    QTest::newRow("neither, body")
        << false << 2 << 4 << 0 << 0 << withValues({{0, QStringLiteral("{Q:2e-12}")}});
    // For a channel with only a DC voltage, head and body are expected to differ: 4, 0, 0 in the
    // head but 2, 0, 1 in the body. Code that computed one set of widths for both would fail one
    // of these two rows.
    QTest::newRow("only dcVoltage, header") << true << 3 << 4 << 0 << 0 << QStringList();
    QTest::newRow("only dcVoltage, body")
        << false << 3 << 2 << 0 << 1 << withValues({{10, QStringLiteral("{V:-500}")}});
}

void MeasuredValuesTableTest::columnSpans()
{
    QFETCH(bool, header);
    QFETCH(int, deviceId);
    QFETCH(int, pdSpan);
    QFETCH(int, rivSpan);
    QFETCH(int, voltageSpan);
    QFETCH(QStringList, values);

    const QString page = convertFixture(QStringLiteral("mv_spans.kvxml"));
    // The conditional evaluates just the chosen builder, so bodyRun's size check never sees the
    // empty list of a header row.
    const QString piece = header ? headerPiece(deviceId, pdSpan, rivSpan, voltageSpan)
                                 : bodyRun(deviceId, pdSpan, rivSpan, voltageSpan, values);
    verifyContains(page, piece);
}

void MeasuredValuesTableTest::printedRows_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("row");

    // The frequency cell is empty although the feed record of the same row holds 50 Hz: the table
    // ties it to a voltage, and the RMS voltage is 0 here.
    QTest::newRow("apparentCharge 0 as NaN, peakCharge 0 and fV without voltage empty")
        << "mv_cells.kvxml"
        << "<tr><td><div>+&#xA0;0&#xA0;s</div></td>"
            + bodyRun(1, 1, 1, 1, withValues({{0, QStringLiteral("{Q:nan}")}})) + "</tr>";
    // Column 9 is left out on purpose: the peak voltage is -5, as the feed record shows, and isn't
    // printed, while the DC voltage of -3 is. The charge is printed as 5e-12 although the feed
    // turns it into NaN because of the gross PD rate of 0.
    QTest::newRow("every cell shown, apparentCharge despite grossPDRate 0, negative peak empty")
        << "mv_cells.kvxml"
        << "<tr><td><div>+&#xA0;1&#xA0;s</div></td>"
            + bodyRun(1, 1, 1, 1,
                      withValues({{0, QStringLiteral("{Q:5e-12}")},
                                  {1, QStringLiteral("{Q:2e-12}")},
                                  {2, QStringLiteral("{Q:-1e-12}")},
                                  {3, QStringLiteral("{Q:4e-13}")},
                                  {4, QStringLiteral("{Q:1e-13}")},
                                  {5, QStringLiteral("{V:0.02}")},
                                  {6, QStringLiteral("{V:0.01}")},
                                  {7, QStringLiteral("{V:0.001}")},
                                  {8, QStringLiteral("{V:1000}")},
                                  {10, QStringLiteral("{V:-3}")},
                                  {11, QStringLiteral("{F:50}")}}))
            + "</tr>";
    QTest::newRow("zero RIV and DC, negative RMS and zero frequency empty")
        << "mv_cells.kvxml"
        << "<tr><td><div>+&#xA0;2&#xA0;s</div></td>"
            + bodyRun(1, 1, 1, 1, withValues({{0, QStringLiteral("{Q:7e-12}")}})) + "</tr>";
    // One self-closed cell with colspan 4 replaces the twelve cells of a channel without values.
    // The closing tbody at the end shows that this is the last printed row.
    QTest::newRow("channels without values in the row get the empty cell")
        << "mv_spans.kvxml"
        << "<tr><td><div>+&#xA0;1&#xA0;min 30&#xA0;s</div></td><td colspan=\"4\" "
           "deviceId=\"1\"/>"
            + bodyRun(2, 4, 0, 0, withValues({{0, QStringLiteral("{Q:3e-12}")}}))
            + "<td colspan=\"4\" deviceId=\"3\"/></tr></tbody>";
    // NaN != 0 is true, so both charges are printed as NaN. NaN > 0 is false, so the peak voltage
    // in column 9, which is NaN in the feed, stays empty. Infinity passes the test for the RMS
    // voltage, and minus infinity is not 0, so the DC voltage is printed.
    QTest::newRow("NaN passes the not-0 tests and fails the greater-than-0 tests")
        << "mv_nonfinite.kvxml"
        << "<tr><td><div>+&#xA0;0&#xA0;s</div></td>"
            + bodyRun(1, 2, 0, 1,
                      withValues({{0, QStringLiteral("{Q:nan}")},
                                  {1, QStringLiteral("{Q:nan}")},
                                  {8, QStringLiteral("{V:inf}")},
                                  {10, QStringLiteral("{V:-inf}")}}))
            + "</tr>";
    // 123456.75 s is 34 h (122400 s) plus 17 min (1020 s) plus 36.75 s, which is rounded to 36.8.
    // The feed writes the same time as 123457.
    QTest::newRow("time cell of a long time") << "mv_timestamp.kvxml"
                                              << "<tr><td><div>+&#xA0;34&#xA0;h 17&#xA0;min "
                                                 "36.8&#xA0;s</div></td>";
}

void MeasuredValuesTableTest::printedRows()
{
    QFETCH(QString, fixture);
    QFETCH(QString, row);

    verifyContains(convertFixture(fixture), row);
}

void MeasuredValuesTableTest::tableFrame()
{
    const QString page = convertFixture(QStringLiteral("mv_spans.kvxml"));
    // One fragment covers everything from the table tag to the first printed cell, so nothing may
    // be inserted in between. The Time heading spans two rows because the channels' cells form a
    // second header row.
    verifyContains(page,
                   "<table id=\"data\" class=\"data\"><caption><span>Measured Values</span><div "
                   "id=\"nav\"/></caption><colgroup><col/><col class=\"device1\" span=\"4\"/><col "
                   "class=\"device2\" span=\"4\"/><col class=\"device3\" span=\"4\"/></colgroup>"
                   "<thead class=\"dataValues\"><tr><th class=\"timeHeader absAnchor twoEm\" "
                   "scope=\"col\" rowspan=\"2\"><div class=\"bottomLeft\">Time</div></th><th "
                   "class=\"dataHeader absAnchor twoEm\" scope=\"col\" colspan=\"4\" "
                   "deviceId=\"1\"><div class=\"hoverable bottomLeft\">RIV &amp; V</div><span "
                   "class=\"serialNumber topRight\">S&lt;1&gt;</span></th><th class=\"dataHeader "
                   "absAnchor twoEm\" scope=\"col\" colspan=\"4\" deviceId=\"2\"><div "
                   "class=\"hoverable bottomLeft\">PD only</div><span class=\"serialNumber "
                   "topRight\">SN-2</span></th><th class=\"dataHeader absAnchor twoEm\" "
                   "scope=\"col\" colspan=\"4\" deviceId=\"3\"><div class=\"hoverable "
                   "bottomLeft\">DC only</div><span class=\"serialNumber topRight\">SN-3</span>"
                   "</th></tr><tr>"
                       + headerPiece(1, 1, 1, 1) + headerPiece(2, 4, 0, 0) + headerPiece(3, 4, 0, 0)
                       + "</tr></thead><tbody class=\"dataValuesPrint\"><tr><td><div>");
    // The display body is written empty and directly after the printed rows.
    verifyContains(page, "</tr></tbody><tbody class=\"dataValuesDisplay\" /></table>");

    // Configuration table, feed script and measured values table follow each other.
    const int configurationEnd = page.indexOf(QLatin1String("</tbody></table>\n"),
                                              page.indexOf(QLatin1String("id=\"configuration\"")));
    QVERIFY(configurationEnd > 0);
    // 17 is the length of the closing tags plus the line break (8 + 8 + 1), so the script must
    // start right after the configuration table.
    QCOMPARE(page.indexOf(feedHead), configurationEnd + 17);
    const int feedEnd = page.indexOf(feedTail);
    QVERIFY(feedEnd > 0);
    // No line break is allowed between the script's end tag and the table.
    QCOMPARE(page.indexOf(QLatin1String("<table id=\"data\"")), feedEnd + feedTail.size());
}

void MeasuredValuesTableTest::feedScriptText()
{
    const QString page = convertFixture(QStringLiteral("mv_spans.kvxml"));
    // Head and tail are compared with their indentation, so even a change of white space in the
    // script fails here.
    QCOMPARE(page.count(feedHead), 1);
    QCOMPARE(page.count(feedTail), 1);
    QVERIFY(page.indexOf(feedHead) < page.indexOf(feedTail));
}

void MeasuredValuesTableTest::feedRecords_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("records");

    // The charge becomes NaN for three reasons in turn: it is 0 at 0 s, the gross PD rate is 0 at
    // 1 s and the rate is missing at 2 s. Absent values are left out of the record, and negative
    // ones are kept, unlike in the table.
    QTest::newRow("zero charge and missing or zero gross PD rate feed NaN, 1.5e-09, 123457")
        << "mv_cells.kvxml"
        << "{\"timestamp\":0,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"grossPDRate\":10,\"apparentCharge\":NaN,\"rmsVoltage\":0,"
           "\"voltageFrequency\":50,\"peakCharge\":0}}},\n"
           "{\"timestamp\":1,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"grossPDRate\":0,\"apparentCharge\":NaN,\"rmsVoltage\":1000,"
           "\"voltageFrequency\":50,\"peakCharge\":2e-12,\"peakVoltage\":-5,\"dcVoltage\":-3,"
           "\"quasiPeakFilterValue\":0.001,\"averageCharge\":-1e-12,"
           "\"apparentAverageCharge\":4e-13,\"minimumCharge\":1e-13,\"pdPeakVoltage\":0.02,"
           "\"pdAverageVoltage\":0.01,\"pdRate\":1.5e-09}}},\n"
           "{\"timestamp\":2,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"apparentCharge\":NaN,\"rmsVoltage\":-1,\"voltageFrequency\":0,"
           "\"dcVoltage\":0,\"quasiPeakFilterValue\":0,\"pdRate\":123457}}}";
    // A channel without values at a time is left out of the record, where the table has an empty
    // cell. Channel 3 has no charge at all, so its record lacks the key instead of holding NaN.
    QTest::newRow("only channels with values, ascending id")
        << "mv_spans.kvxml"
        << "{\"timestamp\":0,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"grossPDRate\":10,\"apparentCharge\":1e-12,\"rmsVoltage\":1000,"
           "\"voltageFrequency\":50,\"quasiPeakFilterValue\":0.001},"
           "2:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\",\"grossPDRate\":5,"
           "\"apparentCharge\":2e-12},3:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"dcVoltage\":-500}}},\n"
           "{\"timestamp\":90,\"value\":{2:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"grossPDRate\":5,\"apparentCharge\":3e-12}}}";
    // With no gross PD rate column the charge of 1e-12 is kept, whereas a rate missing from a
    // single row of mv_cells.kvxml turns the charge into NaN.
    QTest::newRow("timestamp 123456.75 with six digits, no gross PD rate column")
        << "mv_timestamp.kvxml"
        << "{\"timestamp\":123457,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"apparentCharge\":1e-12}}}";
    /// Non-finite numbers must stay valid JavaScript, or the worker's whole data table is lost.
    QTest::newRow("NaN and infinities as JavaScript words")
        << "mv_nonfinite.kvxml"
        << "{\"timestamp\":0,\"value\":{1:{\"pdQuantity\":\"C\",\"pdThreshold\":\"Infinity\","
           "\"grossPDRate\":1,\"apparentCharge\":NaN,\"rmsVoltage\":Infinity,"
           "\"dcVoltage\":-Infinity,\"peakVoltage\":NaN,\"peakCharge\":NaN}}}";
    /// A bare negative key is a syntax error that would lose the worker's whole data table.
    QTest::newRow("negative channel id as a quoted key")
        << "mv_negativeid.kvxml"
        << "{\"timestamp\":0,\"value\":{\"-1\":{\"pdQuantity\":\"C\",\"pdThreshold\":\"0\","
           "\"apparentCharge\":1e-12}}}";
    // Channel 2's threshold goes from 0 at 30 s to 3e-12 at 90 s, while channel 1 keeps its unit V
    // and threshold 0.02 in both records. A later snapshot must therefore be merged per channel
    // and not replace the earlier one as a whole.
    QTest::newRow("latest snapshot at or before the row, kept for unmentioned channels")
        << "mv_pdquantity.kvxml"
        << "{\"timestamp\":30,\"value\":{1:{\"pdQuantity\":\"V\",\"pdThreshold\":\"0.02\","
           "\"grossPDRate\":1,\"apparentCharge\":0.05},2:{\"pdQuantity\":\"C\","
           "\"pdThreshold\":\"0\",\"grossPDRate\":2,\"apparentCharge\":4e-12}}},\n"
           "{\"timestamp\":90,\"value\":{1:{\"pdQuantity\":\"V\",\"pdThreshold\":\"0.02\","
           "\"grossPDRate\":1,\"apparentCharge\":0.06},2:{\"pdQuantity\":\"C\","
           "\"pdThreshold\":\"3e-12\",\"grossPDRate\":2,\"apparentCharge\":5e-12}}}";
}

void MeasuredValuesTableTest::feedRecords()
{
    QFETCH(QString, fixture);
    QFETCH(QString, records);

    // The records are raw script text, so unlike the table fragments they don't pass through
    // expandFormatted.
    QCOMPARE(recordsOf(convertFixture(fixture)), records);
}

/// Each table must reach the device when it is complete, not when the page ends.
void MeasuredValuesTableTest::flushesAfterEachTable()
{
    ChunkRecordingBuffer device;
    device.open(QIODevice::WriteOnly);
    ReportConverter::Handler handler;
    // Calls the handler directly instead of convertFixture, because the chunk ends can be seen
    // only by a device that the test supplies. The device must be open by then.
    handler.onProcessRequest(fixturePath(QStringLiteral("mv_spans.kvxml")), &device);
    // Kept as bytes, because chunkEnds counts bytes and a position in a QString differs from it
    // after a non-ASCII character such as the root sign.
    const QByteArray page = device.data();

    // The start of the script tag is part of the search text to pick the right table end; just the
    // first 17 bytes belong to the table.
    const QByteArray configurationEnd("</tbody></table>\n<script");
    const QByteArray feedEnd("</script><table id=\"data\"");
    const QByteArray dataEnd("<tbody class=\"dataValuesDisplay\" /></table>");
    const qint64 afterConfiguration = page.indexOf(configurationEnd) + 17;
    const qint64 afterFeed = page.indexOf(feedEnd) + 9;
    const qint64 afterData = page.indexOf(dataEnd) + dataEnd.size();
    // A text that isn't found gives -1 plus its offset, for example 16 instead of more than 17, so
    // each comparison also catches a missing part.
    QVERIFY(afterConfiguration > 17 && afterFeed > 9 && afterData > dataEnd.size());
    // Some write must end exactly at each of the three table or script ends. Further writes in
    // between are allowed, so the stream may also flush more often.
    QVERIFY(device.chunkEnds.contains(afterConfiguration));
    QVERIFY(device.chunkEnds.contains(afterFeed));
    QVERIFY(device.chunkEnds.contains(afterData));
}

// The conversion runs without a window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(MeasuredValuesTableTest)
#include "tst_measuredvaluestable.moc"
