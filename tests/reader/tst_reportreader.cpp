// The report reader: nesting state machine, error block, page frame and General Information.
#include "readertestutils.h"

#include "quantity.h"
#include "valueformatter.h"
#include "warningguard.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <limits>

using readertest::convert;
using readertest::fixture;
using readertest::Outcome;
using Handler = ReportConverter::Handler;

namespace {

// The fixed start of the page, up to the opening of the inline script's CDATA section. The CDATA
// marker sits behind a JavaScript line comment, so an XML parser sees the section while the script
// engine skips the marker. Tests compare this text exactly, so a change to the head written by the
// handler must be repeated here.
const QString headStart = QStringLiteral(
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta charset=\"utf-8\"/><link "
    "href=\"report:///ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css\" "
    "rel=\"stylesheet\"/><script type=\"text/javascript\">\n//<![CDATA[\n");
// Begins with the CDATA close, so searching for this text finds where the inline script stops. It
// ends inside the still open body div, and everything a report contributes to the page comes
// between this text and documentEnd.
const QString headEnd = QStringLiteral(
    "//]]>\n</script><script type=\"text/javascript\" "
    "src=\"report:///ARVENKO/Quillmere/ReportViewer/js/ReportOptions.js\"></script></head>"
    "<body><img id=\"logo\"/><div id=\"body\">");
const QString documentEnd = QStringLiteral("</div></body></html>");
// The class attribute closes right after noDataAvailable. The notice for files of another kind has
// a second class there, so a search for this text does not match that notice.
const QString noData = QStringLiteral(
    "<div class=\"noDataAvailable\">The Report file contains no measured data.</div>");

// Gives the tail of one error line: the bracket that closes the position, the message and the line
// break. Starting at the bracket leaves the line and column out of the comparison, yet still ties
// the message to the place right after them. The message is HTML already and is not escaped here.
QString errorLinePart(const QString &message)
{
    return QStringLiteral("): %1<br/>").arg(message);
}

} // namespace

// QtTest runs the private slots in the order they are declared here and calls a slot with the
// suffix _data first to fill the table for the test of that name. Tests that convert a file create
// their own Handler, so no reader state passes from one test to the next. They then look at two
// things: the Outcome with the page and the reported results, and the Handler with what was
// parsed.
class TestReportReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void problemListIsCapped_data();
    void problemListIsCapped();

    void readsFullReport();
    void writesDocumentHead();
    void writesGeneralInformation();
    void writesCustomFieldsInOrder();
    void generalInformationVariants_data();
    void generalInformationVariants();

    void reportsMisplacedElements_data();
    void reportsMisplacedElements();
    void errorLineHasPosition();
    void reportInsidePdMeasurement();
    void secondTestInfo();
    void nestedSameKindHasNoEffect();
    void deviceInsideMeasurementSetupIsContent();

    void emptyFile();
    void rootOnlyFile();
    void otherXmlIsNotAReport_data();
    void otherXmlIsNotAReport();
    void missingFile();
    void brokenFileAfterReportStart();
    void undeclaredEntityGivesErrorBlock();
    void externalEntityIsNotResolved();
    void escapesFileNameInErrorBlock();
    void escapesReaderErrorText();
    /// Guards against the result arriving while the page end is still in the stream buffer.
    void outputIsFlushedBeforeResult_data();
    void outputIsFlushedBeforeResult();

    void channelWidthStyle_data();
    void channelWidthStyle();
    void deviceInfoScript();
    void negativeDeviceIdIsQuotedInScript();
    void channelsWithoutValues();
    void timeHeaderWidth_data();
    void timeHeaderWidth();
    void tableOfContents();

    void pageIsWellFormed_data();
    void pageIsWellFormed();

    void durationText_data();
    void durationText();
    void durationTextFollowsLocale();

private:
    // Holds the reports that tests write themselves, as opposed to the stored fixtures. The
    // directory is deleted together with the test object, so paths in it are valid for the whole
    // run.
    QTemporaryDir m_dir;
};

// Runs once before the first test. A failed check here stops the whole run, so later tests can
// rely on m_dir without testing it again.
void TestReportReader::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
}

void TestReportReader::readsFullReport()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("full.kvxml"));
    // The results are collected in a list, so this comparison also proves that the outcome was
    // reported exactly once.
    QCOMPARE(outcome.results, QList<bool> {true});
    // The flag arrives twice for a file that can be opened: first false, then the value found by
    // reading. An empty file gives false twice, and a missing file gives a single false.
    QCOMPARE(outcome.screenshotFlags, (QList<bool> {false, true}));
    QCOMPARE(handler.errors(), QString());
    QCOMPARE(handler.state(), Handler::FINISHED);
    QVERIFY(outcome.html.startsWith(headStart));
    QVERIFY(outcome.html.endsWith(documentEnd));
    QVERIFY(!outcome.html.contains(QLatin1String("errorMessage")));

    // Document order: title, General Information, channel style, channel flags, table of contents.
    const int title = outcome.html.indexOf(QLatin1String("<h1>PD Measurement Report</h1>"));
    const int general = outcome.html.indexOf(QLatin1String("<table id=\"headData\""));
    const int style = outcome.html.indexOf(QLatin1String("th.fixedWidth {"));
    const int flags = outcome.html.indexOf(QLatin1String("window.deviceInfo = {"));
    const int timeHeader = outcome.html.indexOf(QLatin1String("th.timeHeader"));
    const int toc = outcome.html.indexOf(QLatin1String("<div id=\"toc\">"));
    // indexOf returns -1 for text that is absent. Because the first position must be above 0 and
    // each later one above its predecessor, this chain fails for a missing part as well as for a
    // wrong order.
    QVERIFY(title > 0);
    QVERIFY(general > title);
    QVERIFY(style > general);
    QVERIFY(flags > style);
    QVERIFY(timeHeader > flags);
    QVERIFY(toc > timeHeader);
    QVERIFY(!outcome.html.contains(noData));

    // The device list must be delivered once, not once per channel. Its entries are in ascending
    // order of device id, here 1 and 3, so a position in the list is not the id.
    QCOMPARE(outcome.deviceLists.size(), 1);
    const ReportConverter::DeviceList devices = outcome.deviceLists.first();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).deviceId, 1);
    QCOMPARE(devices.at(0).name, QStringLiteral("Phase A"));
    QCOMPARE(devices.at(1).deviceId, 3);
    QCOMPARE(devices.at(1).serialNumber, QStringLiteral("SN3"));
    QVERIFY(devices.at(1).hasAnyQIec);
    QVERIFY(devices.at(1).hasAnyRIV);
}

void TestReportReader::writesDocumentHead()
{
    Handler handler;
    // A file without any report content is enough here, because the head does not depend on what
    // the file holds.
    const Outcome outcome = convert(handler, fixture("root-only.kvxml"));
    const QString &html = outcome.html;
    QVERIFY(html.startsWith(headStart));
    const int scriptEnd = html.indexOf(headEnd);
    QVERIFY(scriptEnd > 0);
    // Cuts out just the inline script between the two fixed parts, so the checks below cannot be
    // satisfied by text elsewhere on the page.
    const QString script = html.mid(headStart.size(), scriptEnd - headStart.size());
    QVERIFY(script.contains(QLatin1String("window.resizer = function ()")));
    QVERIFY(script.contains(QLatin1String("getElementsByClassName('hoverable')")));
    QVERIFY(script.contains(QLatin1String("classList.add('mayhover')")));
    QVERIFY(script.contains(QLatin1String("adjustDiagramLabels();")));
    QVERIFY(script.contains(QLatin1String("window.goToTarget = function (link)")));
    QVERIFY(script.contains(
        QLatin1String("scrollIntoView({block: 'start', inline: 'nearest', behavior: 'auto'})")));
    QVERIFY(script.contains(QLatin1String("classList.add('highlight_anchor')")));
    QVERIFY(script.contains(QLatin1String("'animationend'")));
    QVERIFY(script.contains(QLatin1String("window.onload = function ()")));
    QVERIFY(script.contains(QLatin1String("new ResizeObserver(")));
    QVERIFY(script.contains(QLatin1String("updateDataTable(0)")));
    // A CDATA end marker within the script would close the section early, and the XML parser would
    // then read the rest of the script as markup.
    QVERIFY(!script.contains(QLatin1String("]]>")));
}

void TestReportReader::writesGeneralInformation()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("full.kvxml"));
    const QString &html = outcome.html;
    // Builds one expected table row. The value is inserted as it stands, so callers pass text that
    // is already escaped, such as A&lt;B for a specimen named A<B.
    const auto row = [](const char *id, const char *header, const QString &value) {
        return QStringLiteral("<tr id=\"%1\"><th>%2</th><td>%3</td></tr>")
            .arg(QLatin1String(id), QLatin1String(header), value);
    };
    const QString start = QStringLiteral(
        "<table id=\"headData\" class=\"headData\"><caption><span>General Information</span>"
        "</caption><tbody>");
    // The rows are joined into one string, so the check covers more than their content: they must
    // follow each other in this order with nothing between them, directly after the opening of the
    // table body.
    QVERIFY(html.contains(
        start + row("head_orderno", "Order No.", QStringLiteral("ORD-17"))
        + row("head_specimen", "Specimen No. and Type", QStringLiteral("Cable A&lt;B"))
        + row("head_customer", "Customer", QStringLiteral("ACME &quot;Grid&quot;"))
        + row("head_operator", "Operator", QStringLiteral("J. Doe &amp; Sons"))
        + row("head_testdate", "Test Date", QStringLiteral("2023-04-05"))));

    // The expected text comes from the same formatter factory that the handler offers, with the
    // arguments 0, 4 and 3. The test therefore checks that the value reaches the right row, and
    // does not fix how many digits it is shown with.
    const auto voltage
        = Handler::makeReportFormatter(korvane::variables::quantities::Voltage, 0, 4, 3);
    QVERIFY(voltage);
    const QString voltageText = voltage->format(QVariant(12000.0));
    // The formatter returns markup, with the no-break space as a numeric reference. Escaping its
    // result again would turn the reference into visible text. The named form nbsp is not
    // predefined in XML and would break a page that is parsed as XML.
    QVERIFY(voltageText.contains(QLatin1String("&#xA0;")));
    QVERIFY(html.contains(row("head_testvoltage", "Test Voltage", voltageText)));

    // The type is registered before a Timespan is handed to the formatter inside a QVariant below.
    korvane::utilities::registerTimespanMetaType();
    const auto time = Handler::makeReportFormatter(korvane::variables::quantities::Time, 0, 4, 3);
    const QString durationText
        = time->format(QVariant::fromValue(korvane::utilities::Timespan::fromSeconds(3725.25)));
    // Appending the start of the first custom row checks that the custom fields follow the test
    // duration directly, with no other row between them.
    QVERIFY(html.contains(row("head_testduration", "Test Duration", durationText)
                          + QStringLiteral("<tr id=\"head_custom1\">")));
    QVERIFY(html.contains(QLatin1String("</tbody></table>")));
}

void TestReportReader::writesCustomFieldsInOrder()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("custom-fields.kvxml"));
    // The voltage row must come right after the opening of the table body. Standard fields that
    // have no value leave no empty rows in front of it.
    QVERIFY(outcome.html.contains(
        QStringLiteral("<tbody><tr id=\"head_testvoltage\"><th>Test Voltage</th>")));
    QVERIFY(!outcome.html.contains(QLatin1String("head_orderno")));
    // The rows run 1, 3, 12, which is numeric order; sorting the numbers as text would give 1, 12,
    // 3. Numbers without a field leave no gap row. The closing tags at the end of the string prove
    // that field 12 is the last row of the table.
    QVERIFY(outcome.html.contains(
        QStringLiteral("<tr id=\"head_custom1\"><th>Custom field 1</th><td>one</td></tr>"
                       "<tr id=\"head_custom3\"><th>A&lt;B</th><td>three</td></tr>"
                       "<tr id=\"head_custom12\"><th>Custom field 12</th><td>twelve</td></tr>"
                       "</tbody></table>")));
}

void TestReportReader::generalInformationVariants_data()
{
    QTest::addColumn<QByteArray>("testInfo");
    QTest::addColumn<QString>("expected");

    // The table is written for every accepted testInfo element, even when there is nothing to put
    // in it.
    QTest::newRow("no children gives an empty body")
        << QByteArray("<testInfo/>")
        << QStringLiteral("<table id=\"headData\" class=\"headData\"><caption><span>General "
                          "Information</span></caption><tbody></tbody></table>");
    // The date is read in a fixed form such as 2023-04-05. A date in another form is not copied
    // through as text: the row stays and its cell is empty. This differs from an empty order
    // number, which loses its whole row.
    QTest::newRow("unparsable date gives an empty cell")
        << QByteArray("<testInfo><reportDate>05.04.2023</reportDate></testInfo>")
        << QStringLiteral("<tbody><tr id=\"head_testdate\"><th>Test Date</th><td></td></tr>"
                          "</tbody>");
    // A label attribute that is present but empty is taken as given. The heading stays empty and
    // no text such as "Custom field 2" replaces it.
    QTest::newRow("empty custom label still gives its row")
        << QByteArray("<testInfo><customInfo customLabel2=\"\"><customField2>v</customField2>"
                      "</customInfo></testInfo>")
        << QStringLiteral("<tbody><tr id=\"head_custom2\"><th></th><td>v</td></tr></tbody>");
    // The XML reader turns the references back into plain characters, so the handler holds A<B and
    // x&y. Both the label and the value have to be escaped again when they are written to the
    // page.
    QTest::newRow("custom label A<B is escaped")
        << QByteArray("<testInfo><customInfo customLabel1=\"A&lt;B\"><customField1>x&amp;y"
                      "</customField1></customInfo></testInfo>")
        << QStringLiteral("<th>A&lt;B</th><td>x&amp;y</td>");
    // An empty element counts as no value. The customer row directly after the opening of the
    // table body proves that no order row was written.
    QTest::newRow("empty order number gives no row")
        << QByteArray("<testInfo><orderNumber></orderNumber><customer>C</customer></testInfo>")
        << QStringLiteral("<tbody><tr id=\"head_customer\"><th>Customer</th><td>C</td></tr>"
                          "</tbody>");
}

void TestReportReader::generalInformationVariants()
{
    QFETCH(QByteArray, testInfo);
    QFETCH(QString, expected);
    // Only the testInfo element varies between the rows; the surrounding report is the same, so
    // any difference on the page comes from that element.
    const QString path = readertest::writeReport(m_dir, "<report>" + testInfo + "</report>");
    Handler handler;
    const Outcome outcome = convert(handler, path);
    QVERIFY2(outcome.html.contains(expected), qPrintable(outcome.html));
    // Guards against the table being written both when the element ends and again when the page is
    // completed.
    QCOMPARE(readertest::countOf(outcome.html, QStringLiteral("<table id=\"headData\"")), 1);
}

void TestReportReader::reportsMisplacedElements_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");

    // Each XML text must contain exactly one misplaced element, because the test expects exactly
    // one error line. The messages are given as they appear on the page, with the tag names
    // already escaped.
    const auto row = [](const char *tag, const char *xml, const char *message) {
        QTest::newRow(tag) << QByteArray(xml) << QString::fromUtf8(message);
    };
    row("report inside pdMeasurement", "<report><pdMeasurement><report/></pdMeasurement></report>",
        "<code>&lt;report&gt;</code> tag seen before HTML file was started.");
    // The element counts as outside although a report element encloses it further up. What matters
    // is the state the reader is in, here pdMeasurement, and not whether some ancestor would fit.
    row("testInfo outside report", "<report><pdMeasurement><testInfo/></pdMeasurement></report>",
        "<code>&lt;testInfo&gt;</code> element seen outside of <code>&lt;report&gt;</code> "
        "element.");
    // The position is right in this case and only the repetition is reported, so the message
    // differs from the others.
    row("testInfo twice", "<report><testInfo/><testInfo/></report>",
        "<code>&lt;testInfo&gt;</code> element seen more than once.");
    row("customInfo outside testInfo", "<report><customInfo/></report>",
        "<code>&lt;customInfo&gt;</code> element seen outside of <code>&lt;testInfo&gt;</code> "
        "element.");
    row("pdMeasurement outside report", "<report><testInfo><pdMeasurement/></testInfo></report>",
        "<code>&lt;pdMeasurement&gt;</code> element seen outside of <code>&lt;report&gt;</code> "
        "element.");
    row("sensorList outside pdMeasurement", "<report><sensorList/></report>",
        "<code>&lt;sensorList&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> element.");
    row("device outside sensorList", "<report><pdMeasurement><device/></pdMeasurement></report>",
        "<code>&lt;device&gt;</code> element seen outside of <code>&lt;sensorList&gt;</code> "
        "element.");
    // This element has two permitted parents, and the message names both. Allowing a further
    // parent in the reader means changing its message and the expected text here as well.
    row("deviceSettings outside device", "<report><deviceSettings/></report>",
        "<code>&lt;deviceSettings&gt;</code> element seen outside of <code>&lt;device&gt;</code> "
        "or <code>&lt;pdMeasurement&gt;</code> elements.");
    row("dividerFactors outside deviceSettings",
        "<report><pdMeasurement><dividerFactors/></pdMeasurement></report>",
        "<code>&lt;dividerFactors&gt;</code> element seen outside of "
        "<code>&lt;deviceSettings&gt;</code> element.");
    row("channelGatingSettings outside deviceSettings",
        "<report><pdMeasurement><channelGatingSettings/></pdMeasurement></report>",
        "<code>&lt;channelGatingSettings&gt;</code> element seen outside of "
        "<code>&lt;deviceSettings&gt;</code> element.");
    row("threeFreqSettings outside deviceSettings",
        "<report><pdMeasurement><threeFreqSettings/></pdMeasurement></report>",
        "<code>&lt;threeFreqSettings&gt;</code> element seen outside of "
        "<code>&lt;deviceSettings&gt;</code> element.");
    // The parent deviceSettings is itself valid here, so the one error comes from tbandFilter
    // sitting a level too high, directly under it instead of inside threeFreqSettings.
    row("tbandFilter outside threeFreqSettings",
        "<report><pdMeasurement><deviceSettings><tbandFilter/></deviceSettings></pdMeasurement>"
        "</report>",
        "<code>&lt;tbandFilter&gt;</code> element seen outside of "
        "<code>&lt;threeFreqSettings&gt;</code> element.");
    row("measurementSetup outside deviceSettings",
        "<report><pdMeasurement><measurementSetup/></pdMeasurement></report>",
        "<code>&lt;measurementSetup&gt;</code> element seen outside of "
        "<code>&lt;deviceSettings&gt;</code> element.");
    row("assessmentThresholds outside pdMeasurement", "<report><assessmentThresholds/></report>",
        "<code>&lt;assessmentThresholds&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> element.");
    row("threePardSettings outside pdMeasurement", "<report><threePardSettings/></report>",
        "<code>&lt;threePardSettings&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> element.");
    // Three parents are permitted for deviceStatus. Being inside pdMeasurement is not enough,
    // although deviceSettings, one of those three, may stand there.
    row("deviceStatus in pdMeasurement",
        "<report><pdMeasurement><deviceStatus/></pdMeasurement></report>",
        "<code>&lt;deviceStatus&gt;</code> element seen outside of <code>&lt;device&gt;</code>, "
        "<code>&lt;dataForDevice&gt;</code> or <code>&lt;deviceSettings&gt;</code> elements.");
    row("measuredData outside pdMeasurement", "<report><measuredData/></report>",
        "<code>&lt;measuredData&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> element.");
    row("dataForDevice outside measuredData",
        "<report><pdMeasurement><dataForDevice/></pdMeasurement></report>",
        "<code>&lt;dataForDevice&gt;</code> element seen outside of "
        "<code>&lt;measuredData&gt;</code> element.");
    row("basicData outside dataForDevice",
        "<report><pdMeasurement><measuredData><basicData/></measuredData></pdMeasurement></report>",
        "<code>&lt;basicData&gt;</code> element seen outside of <code>&lt;dataForDevice&gt;</code> "
        "element.");
    row("rivData outside dataForDevice",
        "<report><pdMeasurement><measuredData><rivData/></measuredData></pdMeasurement></report>",
        "<code>&lt;rivData&gt;</code> element seen outside of <code>&lt;dataForDevice&gt;</code> "
        "element.");
    row("additionalStatistics outside dataForDevice",
        "<report><pdMeasurement><measuredData><additionalStatistics/></measuredData>"
        "</pdMeasurement></report>",
        "<code>&lt;additionalStatistics&gt;</code> element seen outside of "
        "<code>&lt;dataForDevice&gt;</code> element.");
    row("screenshots outside pdMeasurement", "<report><screenshots/></report>",
        "<code>&lt;screenshots&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> element.");
    // A screenshot may stand directly in pdMeasurement or inside a screenshots list, so this
    // message names two parents while the one for the list names a single parent.
    row("screenshot outside pdMeasurement", "<report><screenshot/></report>",
        "<code>&lt;screenshot&gt;</code> element seen outside of "
        "<code>&lt;pdMeasurement&gt;</code> or <code>&lt;screenshots&gt;</code> elements.");
}

void TestReportReader::reportsMisplacedElements()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    const QString path = readertest::writeReport(m_dir, xml);
    Handler handler;
    const Outcome outcome = convert(handler, path);
    // A misplaced element does not make the conversion fail. The page is still produced and the
    // problem is only listed on it.
    QCOMPARE(outcome.results, QList<bool> {true});
    // Exactly one line is allowed: the misplaced element must not lead to further errors for its
    // end tag or for the elements that close after it.
    QCOMPARE(readertest::countOf(handler.errors(), QStringLiteral("ERROR at (")), 1);
    QVERIFY2(handler.errors().contains(errorLinePart(message)), qPrintable(handler.errors()));
    // The collected lines follow the body, before the document end.
    const QString block
        = QStringLiteral(
              "<div class=\"errorMessage\"><h1>There were some problems loading the XML report "
              "file.</h1><p>The file <tt>%1</tt> could not be fully processed.</p><p>Details:<br/>"
              "<i>%2</i></p></div></div></body></html>")
              .arg(path.toHtmlEscaped(), handler.errors());
    QVERIFY2(outcome.html.endsWith(block), qPrintable(outcome.html));
    QVERIFY(outcome.html.indexOf(QLatin1String("window.deviceInfo"))
            < outcome.html.indexOf(QLatin1String("errorMessage")));
}

void TestReportReader::errorLineHasPosition()
{
    const QString path = readertest::writeReport(m_dir, "<report>\n  <customInfo/>\n</report>");
    Handler handler;
    convert(handler, path);
    QCOMPARE(handler.errors(),
             QStringLiteral("ERROR at (2:15): <code>&lt;customInfo&gt;</code> element seen "
                            "outside of <code>&lt;testInfo&gt;</code> element.<br/>"));
}

void TestReportReader::reportInsidePdMeasurement()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("report-in-pdmeasurement.kvxml"));
    // The misplaced report is the only error. If the reader did not enter the report state for it,
    // the testInfo inside would be reported as well.
    QCOMPARE(readertest::countOf(handler.errors(), QStringLiteral("ERROR at (")), 1);
    QVERIFY(handler.errors().contains(
        QLatin1String("<code>&lt;report&gt;</code> tag seen before HTML file was started.")));
    // The reader went on in the report state: the inner testInfo was accepted there.
    QVERIFY(handler.testInfo());
    QCOMPARE(handler.testInfo()->operatorName, QStringLiteral("inner"));
    QVERIFY(outcome.html.contains(QLatin1String("<td>inner</td>")));
    // Only one title: the misplaced report writes none.
    QCOMPARE(readertest::countOf(outcome.html, QStringLiteral("<h1>PD Measurement")), 1);
    // Back in pdMeasurement, the sensor list is accepted and writes its style.
    QVERIFY(outcome.html.contains(QLatin1String("th.fixedWidth { width: inf%; }")));
}

// A repeated testInfo is reported but still read. The stored record then holds the later operator,
// while the page shows both.
void TestReportReader::secondTestInfo()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("second-testinfo.kvxml"));
    QCOMPARE(readertest::countOf(handler.errors(), QStringLiteral("ERROR at (")), 1);
    QVERIFY(handler.errors().contains(
        QLatin1String("<code>&lt;testInfo&gt;</code> element seen more than once.")));
    QVERIFY(handler.testInfo());
    QCOMPARE(handler.testInfo()->operatorName, QStringLiteral("Second"));
    QCOMPARE(handler.testInfo()->customer, QStringLiteral("Early"));
    // Each table is written as its element is completed, not once from the final record. That is
    // why the text First is still on the page after the record has moved on to Second.
    QCOMPARE(readertest::countOf(outcome.html, QStringLiteral("<table id=\"headData\"")), 2);
    QVERIFY(outcome.html.contains(QLatin1String("<td>First</td>")));
    QVERIFY(outcome.html.contains(QLatin1String("<td>Second</td>")));
}

void TestReportReader::nestedSameKindHasNoEffect()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("nested-same-kind.kvxml"));
    QCOMPARE(handler.errors(), QString());
    QCOMPARE(outcome.results, QList<bool> {true});
    // The inner screenshot's timestamp and channel were not read; the outer element's later
    // embedded file replaced the inner one under the outer keys.
    const auto &shots = handler.screenshots();
    // Screenshots are kept in three levels: by timestamp, then by a text key, then by channel
    // number, with the image data at the bottom. The checks go down level by level and require a
    // single entry at each, so a stray entry from the inner element would show up.
    QCOMPARE(int(shots.size()), 1);
    QCOMPARE(shots.begin()->first, 3.0);
    const auto &byType = shots.begin()->second;
    QCOMPARE(byType.size(), 1);
    QVERIFY(byType.contains(QString()));
    QCOMPARE(byType.value(QString()).keys(), QList<int> {2});
    QVERIFY(byType.value(QString()).value(2).endsWith("first-screenshot-bytes"));
    // measuredData after the screenshot is accepted, so the state went back to pdMeasurement.
    QCOMPARE(int(handler.measuredValues().rowCount()), 1);
}

void TestReportReader::deviceInsideMeasurementSetupIsContent()
{
    Handler handler;
    convert(handler, fixture("full.kvxml"));
    QCOMPARE(handler.errors(), QString());
    // A device element inside measurementSetup is plain content there. It must neither be reported
    // as misplaced nor add a channel, so the map holds only the two channels of the sensor list.
    QVERIFY(handler.devices().find(99) == handler.devices().end());
    QCOMPARE(int(handler.devices().size()), 2);
}

void TestReportReader::emptyFile()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("empty.kvxml"));
    // Nothing could be read, so the result is false. A file that breaks after its report element
    // has begun gives true, because a page with data can still be made.
    QCOMPARE(outcome.results, QList<bool> {false});
    QCOMPARE(outcome.screenshotFlags, (QList<bool> {false, false}));
    QCOMPARE(readertest::countOf(handler.errors(), QStringLiteral("ERROR at (")), 1);
    // The error block comes directly after the opening of the body div. No title, table or channel
    // script stands in between, as those belong to a started report.
    const QString expectedEnd
        = QStringLiteral("<div id=\"body\"><div class=\"errorMessage\"><h1>There were some "
                         "problems loading the XML report file.</h1><p>The file <tt>%1</tt> "
                         "could not be processed.</p><p>Details:<br/><i>%2</i></p></div>")
              .arg(fixture("empty.kvxml").toHtmlEscaped(), handler.errors())
        + documentEnd;
    QVERIFY(outcome.html.startsWith(headStart));
    QVERIFY2(outcome.html.endsWith(expectedEnd), qPrintable(outcome.html));
    // No list is delivered at all, which differs from delivering an empty one.
    QVERIFY(outcome.deviceLists.isEmpty());
}

void TestReportReader::rootOnlyFile()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("root-only.kvxml"));
    QCOMPARE(outcome.results, QList<bool> {true});
    QCOMPARE(handler.errors(), QString());
    // The reader reaches its final state although it never met a report element. Valid XML of
    // another kind is read to the end and not cut off at the root.
    QCOMPARE(handler.state(), Handler::FINISHED);
    QVERIFY(outcome.html.startsWith(headStart));
    // Starting the expected text at headEnd fixes the whole body: an empty channel object, the
    // notice, and nothing else.
    QVERIFY(outcome.html.endsWith(
        headEnd
        + QStringLiteral("<script type=\"text/javascript\">window.deviceInfo = {}</script>\n")
        + QStringLiteral("<div class=\"noDataAvailable notAReport\">This file is not a PD "
                         "measurement report.</div>")
        + documentEnd));
}

void TestReportReader::otherXmlIsNotAReport_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isReport");

    QTest::newRow("project file") << QByteArray("<project><name>x</name></project>") << false;
    QTest::newRow("empty root of another kind") << QByteArray("<settings/>") << false;
    // The closest neighbour of the other two rows: a bare report element is also empty, but its
    // name makes it a report, so it gets the notice about missing data instead.
    QTest::newRow("report without data") << QByteArray("<report/>") << true;
}

/// Guards against XML of another kind being shown as a report without measured data.
void TestReportReader::otherXmlIsNotAReport()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, isReport);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.kvxml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered content. The handler opens the file by its path and could
    // otherwise find it empty.
    file.close();
    Handler handler;
    // The spy has to be in place before the conversion, since it records only signals sent after
    // its creation.
    QSignalSpy reportFlag(&handler, &ReportConverter::Handler::updateIsReport);
    const Outcome outcome = convert(handler, path);
    // Not an error: the page shows a notice.
    QCOMPARE(outcome.results, QList<bool> {true});
    QCOMPARE(reportFlag.count(), 1);
    QCOMPARE(reportFlag.at(0).at(0).toBool(), isReport);
    // Together with the next check this requires exactly one of the two notices, chosen by the
    // kind of root element.
    QCOMPARE(outcome.html.contains(noData), isReport);
    QCOMPARE(outcome.html.contains(QLatin1String(
                 "<div class=\"noDataAvailable notAReport\">This file is not a PD measurement "
                 "report.</div>")),
             !isReport);
    QVERIFY(!outcome.html.contains(QLatin1String("could not be processed")));
}

void TestReportReader::missingFile()
{
    Handler handler;
    const QString path = m_dir.filePath(QStringLiteral("does-not-exist.kvxml"));
    const Outcome outcome = convert(handler, path);
    QCOMPARE(outcome.results, QList<bool> {false});
    // One entry only, where an empty file gives two: the handler stops before the step that
    // reports the flag for the second time.
    QCOMPARE(outcome.screenshotFlags, QList<bool> {false});
    QVERIFY(outcome.html.startsWith(headStart));
    // The details hold a fixed sentence without a line and column, since no XML was read and there
    // is no position to give.
    QVERIFY(outcome.html.endsWith(
        QStringLiteral("<div class=\"errorMessage\"><h1>There were some problems loading the "
                       "XML report file.</h1><p>The file <tt>%1</tt> could not be processed."
                       "</p><p>Details:<br/><i>The file could not be found.</i></p></div>")
            .arg(path.toHtmlEscaped())
        + documentEnd));
}

// A syntax error in the middle of a report must keep everything read before it: the result stays
// true, the page shows the earlier data, and the error block follows.
void TestReportReader::brokenFileAfterReportStart()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("malformed.kvxml"));
    QCOMPARE(outcome.results, QList<bool> {true});
    // Only the line number is checked. The column is left open by ending the expected text at the
    // colon.
    QVERIFY2(handler.errors().startsWith(QLatin1String("ERROR at (8:")),
             qPrintable(handler.errors()));
    // The body was composed from what was read.
    QVERIFY(outcome.html.contains(QLatin1String("<td>Op</td>")));
    QVERIFY(outcome.html.contains(QLatin1String("window.deviceInfo = {}")));
    QVERIFY(outcome.html.contains(QLatin1String("th.timeHeader")));
    QCOMPARE(int(handler.measuredValues().rowCount()), 1);
    QVERIFY(outcome.html.contains(QLatin1String("could not be fully processed.")));
    QVERIFY(outcome.html.endsWith(QStringLiteral("</i></p></div>") + documentEnd));
    // The error path and the normal path both end the page, so this makes sure that the closing
    // tags are written once and not by each of them.
    QCOMPARE(readertest::countOf(outcome.html, documentEnd), 1);
}

void TestReportReader::undeclaredEntityGivesErrorBlock()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("undeclared-entity.kvxml"));
    // An entity error after the report has begun is handled like any other syntax error: the page
    // is kept and the problem is listed on it.
    QCOMPARE(outcome.results, QList<bool> {true});
    QVERIFY2(handler.errors().contains(QLatin1String("secret")), qPrintable(handler.errors()));
    QVERIFY(outcome.html.contains(QLatin1String("could not be fully processed.")));
    QVERIFY(outcome.html.endsWith(documentEnd));
}

// An external entity names a file, and a reader that resolved it would copy that file's content
// into the page. The test plants a known text in such a file and checks that it does not appear.
void TestReportReader::externalEntityIsNotResolved()
{
    const QString secretPath = m_dir.filePath(QStringLiteral("secret.txt"));
    {
        // The inner scope destroys the QFile, which closes it and writes out its content. Without
        // that, the marker could be missing from the file and the check below would prove nothing.
        QFile secret(secretPath);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("TOP-SECRET-CONTENT");
    }
    const QByteArray xml
        = "<?xml version=\"1.0\"?>\n<!DOCTYPE report [\n<!ENTITY ext SYSTEM \"file://"
        + secretPath.toUtf8() + "\">\n]>\n<report><testInfo><operator>&ext;</operator>"
        + "<customer>C</customer></testInfo></report>";
    const QString path = readertest::writeReport(m_dir, xml, QStringLiteral("external.kvxml"));
    Handler handler;
    const Outcome outcome = convert(handler, path);
    QVERIFY(!outcome.html.contains(QLatin1String("TOP-SECRET-CONTENT")));
    QVERIFY(outcome.html.endsWith(documentEnd));
    // Only the number of results is fixed. Whether the reader takes the entity as an error or
    // skips it is left open, as long as the page is complete and reports once.
    QCOMPARE(outcome.results.size(), 1);
}

void TestReportReader::escapesFileNameInErrorBlock()
{
    Handler handler;
    // The file is never created, so it does not matter whether the file system permits such a
    // name. The page for a missing file quotes the path, and that is enough to test the escaping.
    const QString path = m_dir.filePath(QStringLiteral("a<b>&.kvxml"));
    const Outcome outcome = convert(handler, path);
    QVERIFY(outcome.html.contains(QLatin1String("a&lt;b&gt;&amp;.kvxml")));
    QVERIFY(!outcome.html.contains(QLatin1String("a<b>")));
}

void TestReportReader::escapesReaderErrorText()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("unexpected-character.kvxml"));
    // The XML reader's own message contains a bare less-than sign. It must be escaped when the
    // error line is built, because the collected lines are later placed on the page as they are.
    QVERIFY2(handler.errors().contains(QLatin1String("): Unexpected '&lt;'.<br/>")),
             qPrintable(handler.errors()));
    QVERIFY(outcome.html.contains(QLatin1String("Unexpected '&lt;'.")));
    QVERIFY(!outcome.html.contains(QLatin1String("'<'")));
}

void TestReportReader::outputIsFlushedBeforeResult_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("complete report") << fixture("full.kvxml");
    QTest::newRow("broken report") << fixture("malformed.kvxml");
    // There is no such fixture, so this row takes the path for a file that cannot be found, which
    // also has to finish its page before it reports.
    QTest::newRow("missing file") << fixture("missing.kvxml");
}

void TestReportReader::outputIsFlushedBeforeResult()
{
    QFETCH(QString, file);
    Handler handler;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QByteArray atResult;
    // The connection is direct, as both objects live in this thread, so the lambda runs inside
    // onProcessRequest at the moment the result is sent. It copies what has reached the buffer by
    // then. Text still held back by a stream would be missing from that copy.
    connect(&handler, &Handler::processingComplete, this, [&] { atResult = buffer.data(); });
    handler.onProcessRequest(file, &buffer);
    QVERIFY(atResult.endsWith(documentEnd.toUtf8()));
    // Equal content proves that nothing is written after the result was sent. A receiver may
    // therefore use the device as soon as it gets the signal.
    QCOMPARE(atResult, buffer.data());
}

void TestReportReader::channelWidthStyle_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("style");
    // The narrow column takes 25 divided by the number of channels, the wide one 100 divided by
    // it. For four channels that is 6.25 and 25, so four narrow columns fill one wide column.
    QTest::newRow("four channels") << 4
                                   << QStringLiteral("th.fixedWidth { width: 6.25%; } "
                                                     "th.fixedWidth2 { width: 25%; }");
    // The widths are written with six significant digits: 25 / 3 gives 8.33333 and 100 / 3 gives
    // 33.3333.
    QTest::newRow("three channels") << 3
                                    << QStringLiteral("th.fixedWidth { width: 8.33333%; } "
                                                      "th.fixedWidth2 { width: 33.3333%; }");
    // The division is done in floating point, so no channels gives inf and not a crash. The style
    // element is written even then.
    QTest::newRow("no channel") << 0
                                << QStringLiteral("th.fixedWidth { width: inf%; } "
                                                  "th.fixedWidth2 { width: inf%; }");
}

void TestReportReader::channelWidthStyle()
{
    QFETCH(int, channels);
    QFETCH(QString, style);
    // The device elements get the ids 1 to the number of channels, so each is a separate channel.
    // A repeated id would make the expected count unclear.
    QByteArray xml = "<report><pdMeasurement><sensorList>";
    for (int i = 0; i < channels; ++i)
        xml += "<device><deviceId>" + QByteArray::number(i + 1) + "</deviceId></device>";
    xml += "</sensorList></pdMeasurement></report>";
    Handler handler;
    const Outcome outcome = convert(handler, readertest::writeReport(m_dir, xml));
    QVERIFY(
        outcome.html.contains(QStringLiteral("<style type=\"text/css\">%1</style>").arg(style)));
}

// The script holds one entry per channel, keyed by device id in ascending order. A comma follows
// every entry, the last included; JavaScript object literals permit that, but JSON does not, so
// this text must not be given to a JSON parser.
void TestReportReader::deviceInfoScript()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("full.kvxml"));
    // Channel 1 has apparentCharge without grossPDRate: no QIEC.
    QVERIFY(outcome.html.contains(QStringLiteral(
        "<script type=\"text/javascript\">window.deviceInfo = {"
        "1:{\"hasAnyQIec\":false,\"hasAnyQPeak\":true,\"hasAnyQAvg\":false,"
        "\"hasAnyQIecAvg\":false,\"hasAnyQMin\":false,\"hasAnyPDPeak\":false,"
        "\"hasAnyPDAvg\":false,\"hasAnyRIV\":false,\"hasAnyV\":false,\"hasAnyVPeak\":true,"
        "\"hasAnyVDC\":true},"
        "3:{\"hasAnyQIec\":true,\"hasAnyQPeak\":false,\"hasAnyQAvg\":false,"
        "\"hasAnyQIecAvg\":false,\"hasAnyQMin\":false,\"hasAnyPDPeak\":false,"
        "\"hasAnyPDAvg\":false,\"hasAnyRIV\":true,\"hasAnyV\":true,\"hasAnyVPeak\":false,"
        "\"hasAnyVDC\":false},}</script>\n")));
    // The same flags are checked on the parsed channel, which separates a wrong evaluation of the
    // data from a mistake in writing the script.
    const DeviceInfo &one = handler.devices().at(1);
    QVERIFY(!one.hasAnyQIec);
    QVERIFY(one.hasAnyQPeak && one.hasAnyVPeak && one.hasAnyVDC);
}

/// Guards against a script syntax error for a channel stored under id -1.
void TestReportReader::negativeDeviceIdIsQuotedInScript()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("devices-without-id.kvxml"));
    // A plain number may be a property name in a JavaScript object literal, but -1 is an
    // expression and may not. So the negative id is put in quotes while 7 stays bare.
    QVERIFY(outcome.html.contains(QLatin1String("window.deviceInfo = {\"-1\":{\"hasAnyQIec\"")));
    QVERIFY(outcome.html.contains(QLatin1String("},7:{\"hasAnyQIec\"")));
}

void TestReportReader::channelsWithoutValues()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("devices-without-id.kvxml"));
    const QString &html = outcome.html;
    QVERIFY(html.contains(QLatin1String("<h1>PD Measurement Report</h1>")));
    // Both channels count for the width, the one without an id included: 100 / 2 gives 50.
    QVERIFY(html.contains(QLatin1String("th.fixedWidth2 { width: 50%; }")));
    // Without measured values no flag may be set for any channel, so the script must not contain a
    // single true.
    QVERIFY(!html.contains(QLatin1String(":true")));
    // The notice follows the channel script directly. The time column style and the table of
    // contents are both left out when there are no values to show.
    QVERIFY(html.endsWith(QStringLiteral("}</script>\n") + noData + documentEnd));
    QVERIFY(!html.contains(QLatin1String("id=\"toc\"")));
}

// The width is the larger of two lengths: the longest fixed label, and the longest time text plus
// 2. For 0, 0.3 and 3600 seconds the longest time is "0.3 s" with 5 characters, which gives 7 and
// loses to the label width of 10.
void TestReportReader::timeHeaderWidth_data()
{
    QTest::addColumn<QByteArray>("timestamps");
    QTest::addColumn<int>("width");
    // "0 s", "0.3 s" and "1 h": the longest labels ("QIEC(VRMS)", "Threshold:") win.
    QTest::newRow("short times use the label width") << QByteArray("0 0.3 3600") << 10;
    // "1 h 2 min 5.1 s" is 15 characters, plus 2.
    QTest::newRow("long duration") << QByteArray("0 3725.1") << 17;
    // "Voltage Threshold:" heads the pass/fail rows in this column.
    QTest::newRow("pass/fail thresholds") << QByteArray("0 0.3 thresholds") << 18;
}

void TestReportReader::timeHeaderWidth()
{
    QFETCH(QByteArray, timestamps);
    QFETCH(int, width);
    QByteArray xml = "<report><pdMeasurement>";
    for (const QByteArray &t : timestamps.split(' ')) {
        // This word is not a timestamp. It asks for an assessmentThresholds element, which brings
        // the longer label into the column without adding a measured time.
        if (t == "thresholds") {
            xml += "<assessmentThresholds passFailThreshold=\"1e-10\" "
                   "passFailVoltageThreshold=\"1000\"/>";
            continue;
        }
        // Every timestamp needs at least one value for a device, so that the time belongs to a
        // data row whose label counts for the width.
        xml += "<measuredData timestamp=\"" + t
            + "\"><dataForDevice deviceId=\"1\"><basicData><rmsVoltage>1</rmsVoltage>"
              "</basicData></dataForDevice></measuredData>";
    }
    xml += "</pdMeasurement></report>";
    Handler handler;
    const Outcome outcome = convert(handler, readertest::writeReport(m_dir, xml));
    // The placeholder is only %1; the text .3ex after it is literal and not a precision. A width
    // of 10 is therefore written as 10.3ex.
    QVERIFY2(outcome.html.contains(QStringLiteral("<style type=\"text/css\">th.timeHeader { width: "
                                                  "%1.3ex !important; }</style>")
                                       .arg(width)),
             qPrintable(outcome.html));
}

void TestReportReader::tableOfContents()
{
    Handler handler;
    const Outcome outcome = convert(handler, fixture("full.kvxml"));
    // Line breaks and spaces are part of the comparison. The nested p elements and the
    // self-closing div elements keep this structure only when the page is parsed as XML; an HTML
    // parser would close the outer p early and leave the div elements open.
    const QString expected = QStringLiteral(
        "<div id=\"toc\">\n  <div class=\"menu_btn\">\n    <div class=\"toc_bar\" />\n    "
        "<div class=\"toc_bar\" />\n    <div class=\"toc_bar\" />\n  </div>\n <p "
        "class=\"top\">\n   <div onclick=\"window.scrollTo(0, 0); "
        "window.closeTableOfContents()\">Top of page</div>\n </p>\n  <p "
        "class=\"headData\">\n    <div onclick=\"window.goToTarget('headData')\">General "
        "Info</div>\n  </p>\n  <p class=\"configuration\">\n    <div "
        "onclick=\"window.goToTarget('configuration')\">Calibration/Configuration</div>\n  "
        "</p>\n  <p class=\"data\">\n    <div onclick=\"window.goToTarget('data')\">Measured "
        "Values</div>\n  </p>"
        "<p class=\"screenshots\">\n        <div "
        "onclick=\"window.goToTarget('screenshots')\">Screenshots</div></p>"
        "<p class=\"assessment\">\n    <div "
        "onclick=\"window.goToTarget('assessment')\">Assessment</div>\n      <p "
        "class=\"timeDiagrams\">\n        <div "
        "onclick=\"window.goToTarget('timeDiagrams')\">PD(t)/V(t) diagrams</div>\n      "
        "</p>\n      <p class=\"qvDiagrams\">\n        <div "
        "onclick=\"window.goToTarget('qvDiagrams')\">PD(V) diagrams</div>\n      </p>"
        "<p class=\"passFailAssessment\">\n        <div "
        "onclick=\"window.goToTarget('passFailAssessment')\">Pass/Fail assessments</div>\n  "
        "    </p>"
        "<p class=\"incExtAssessment\">\n        <div "
        "onclick=\"window.goToTarget('incExtAssessment')\">Inception/Extinction "
        "voltages</div>\n      </p>"
        "</p></div>");
    // With the document end appended, the check also requires the table of contents to be the last
    // thing on an error-free page.
    QVERIFY2(outcome.html.contains(expected + documentEnd), qPrintable(outcome.html));

    // Without screenshots and thresholds the optional entries are left out.
    Handler second;
    const Outcome plain = convert(second, fixture("malformed.kvxml"));
    // Each search text joins two neighbours of an optional entry. Measured Values followed
    // directly by Assessment leaves no room for Screenshots, and the closing tags right after the
    // PD(V) entry leave none for the two threshold entries.
    QVERIFY(plain.html.contains(
        QLatin1String("Measured Values</div>\n  </p><p class=\"assessment\">")));
    QVERIFY(plain.html.contains(QLatin1String("PD(V) diagrams</div>\n      </p></p></div>")));
}

void TestReportReader::pageIsWellFormed_data()
{
    QTest::addColumn<QString>("file");
    // The list mixes complete, empty, broken and absent files, because each takes a different way
    // to the end of the page. A new way of ending a page needs a row here.
    for (const char *name :
         {"full.kvxml", "empty.kvxml", "root-only.kvxml", "malformed.kvxml", "custom-fields.kvxml",
          "devices-without-id.kvxml", "second-testinfo.kvxml", "undeclared-entity.kvxml",
          "unexpected-character.kvxml", "missing.kvxml"})
        QTest::newRow(name) << fixture(name);
}

void TestReportReader::pageIsWellFormed()
{
    // The page is served as XHTML, so every outcome, error pages included, must parse.
    QFETCH(QString, file);
    Handler handler;
    const Outcome outcome = convert(handler, file);
    QXmlStreamReader page(outcome.html);
    // atEnd is also true after a parse error, so the loop stops on a broken page too. Only the
    // hasError check after it tells the two cases apart.
    while (!page.atEnd())
        page.readNext();
    QVERIFY2(!page.hasError(), qPrintable(page.errorString()));
}

void TestReportReader::durationText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << QStringLiteral("0&#xA0;s");
    // 0.04 seconds rounds to 0.0, and a part that rounds to zero is left out, so nothing remains.
    // Only an exact zero is written as "0 s"; callers have to expect an empty text for tiny
    // durations.
    QTest::newRow("rounds to nothing") << 0.04 << QString();
    // 3725.25 is 3600 + 120 + 5.25. Seconds get one decimal and the half is rounded up, so 5.25
    // becomes 5.3.
    QTest::newRow("hours minutes seconds")
        << 3725.25 << QStringLiteral("1&#xA0;h 2&#xA0;min 5.3&#xA0;s");
    // Minutes and seconds that are zero are dropped, so a full hour shows no "0 min 0 s".
    QTest::newRow("whole hour") << 3600.0 << QStringLiteral("1&#xA0;h");
    QTest::newRow("minute and a half") << 90.0 << QStringLiteral("1&#xA0;min 30&#xA0;s");
    // The time is split into parts before the seconds are rounded, and the rounding does not carry
    // over. 59.96 has no full minute, so its seconds round to 60 and stay seconds.
    QTest::newRow("seconds round after minutes") << 59.96 << QStringLiteral("60&#xA0;s");
    // The same rule after a minute: 119.96 splits into 1 minute and 59.96 seconds, which is shown
    // as 60 and not as 2 minutes.
    QTest::newRow("one minute sixty seconds") << 119.96 << QStringLiteral("1&#xA0;min 60&#xA0;s");
    // Values that are not finite cannot be split into hours and minutes, so they give a fixed
    // text. The sign of an infinity makes no difference.
    QTest::newRow("not a number") << nan << QStringLiteral("N/A");
    QTest::newRow("infinite") << inf << QStringLiteral("N/A");
    QTest::newRow("negative infinite") << -inf << QStringLiteral("N/A");
}

void TestReportReader::durationText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // Calling without a locale must give the same text as passing English, so the default is fixed
    // by this pair of checks.
    QCOMPARE(Handler::durationText(seconds), text);
    QCOMPARE(Handler::durationText(seconds, QLocale(QLocale::English)), text);
}

void TestReportReader::durationTextFollowsLocale()
{
    // 72.5 is 1 minute and 12.5 seconds. The seconds follow the locale and get the German decimal
    // comma.
    QCOMPARE(Handler::durationText(72.5, QLocale(QLocale::German)),
             QStringLiteral("1&#xA0;min 12,5&#xA0;s"));
    // Hours and minutes are written in the C locale.
    QCOMPARE(Handler::durationText(3600.0 * 1234, QLocale(QLocale::German)),
             QStringLiteral("1234&#xA0;h"));
}

void TestReportReader::problemListIsCapped_data()
{
    QTest::addColumn<int>("problems");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("more");
    // The listed and the remaining problems add up to the number of problems. The rows stand on
    // both sides of the limit of 100 because the closing line must appear only from 101 on.
    QTest::newRow("below the cap") << 99 << 99 << 0;
    QTest::newRow("at the cap") << 100 << 100 << 0;
    QTest::newRow("one above the cap") << 101 << 100 << 1;
    QTest::newRow("far above the cap") << 5000 << 100 << 4900;
}

/// Guards the problem list growing with the file: millions of misplaced elements took
/// gigabytes and a page of hundreds of megabytes.
void TestReportReader::problemListIsCapped()
{
    QFETCH(int, problems);
    QFETCH(int, listed);
    QFETCH(int, more);
    // The testInfo element is complete and closed, so every customInfo element added below stands
    // directly in the report and gives one problem each.
    QByteArray xml = "<report><testInfo><operator>A</operator></testInfo>";
    for (int i = 0; i < problems; ++i)
        xml += "<customInfo/>";
    xml += "</report>";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = readertest::writeReport(dir, xml, QStringLiteral("problems.kvxml"));
    Handler handler;
    const readertest::Outcome outcome = readertest::convert(handler, path);
    const QString errors = handler.errors();
    QCOMPARE(errors.count(QStringLiteral("ERROR at (")), listed);
    // The sentence has no singular form, so one problem above the limit also reads "1 more
    // problems".
    const QString moreLine
        = QStringLiteral("%1 more problems were found and are not listed.<br/>").arg(more);
    // The closing line must appear once with the final number, not once for every problem above
    // the limit, or the list would keep growing.
    QCOMPARE(errors.count(QStringLiteral("more problems were found")), more > 0 ? 1 : 0);
    if (more > 0) {
        QVERIFY(errors.endsWith(moreLine));
        QCOMPARE(outcome.html.count(moreLine), 1);
    }
    // The page shows the capped list exactly once, so its size is limited in the same way as the
    // handler's own text.
    QCOMPARE(outcome.html.count(QStringLiteral("ERROR at (")), listed);
}

// Creates a main function with a QCoreApplication, so the tests need no display. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header; the include has to come after the class.
QTEST_GUILESS_MAIN(TestReportReader)
#include "tst_reportreader.moc"
