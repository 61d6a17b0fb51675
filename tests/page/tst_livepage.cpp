// The viewer's live page in the real web engine: the converter writes the page without its rows,
// the worker fetches each page of records from the scheme handler, and the channels keep their
// order (the header's) on every page built later.
#include "reportconverter.h"
#include "reportpagefixture.h"
#include "reportschemehandler.h"
#include "threadpipedevice.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace PageFixture;

namespace {

constexpr int largeRowCount = 100000;
const QList<int> channelIds = {-1, 1, 5};

/// The RMS voltage of channel \a index (in channelIds) in row \a row: whole volts that tell the
/// channel (hundreds) and the row (the rest).
int rmsVoltage(int index, int row)
{
    return 100 * (index + 1) + row % 97;
}

/// A minimal report: three channels with ids -1, 1 and 5, one row per second.
bool writeReport(const QString &fileName, int rows)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><pdMeasurement "
                     "reportingInterval=\"1\"><sensorList>";
    for (const int id : channelIds) {
        out += QStringLiteral("<device><deviceId>%1</deviceId><serialNumber>SN%1</serialNumber>"
                              "<name>Channel %1</name></device>")
                   .arg(id)
                   .toUtf8();
    }
    out += "</sensorList>";
    for (int row = 0; row < rows; ++row) {
        out += "<measuredData timestamp=\"" + QByteArray::number(row) + "\">";
        for (int index = 0; index < channelIds.size(); ++index) {
            // A peak voltage in every third row: the same cell reads "N/A" on one page and a
            // value with its unit on the next.
            const QByteArray peak = row % 3 == 0 ? "<peakVoltage>"
                    + QByteArray::number(rmsVoltage(index, row) + 1) + "</peakVoltage>"
                                                 : QByteArray();
            out += "<dataForDevice deviceId=\"" + QByteArray::number(channelIds[index])
                + "\"><basicData><rmsVoltage>" + QByteArray::number(rmsVoltage(index, row))
                + "</rmsVoltage>" + peak + "</basicData></dataForDevice>";
        }
        out += "</measuredData>\n";
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    out += "</pdMeasurement></report>\n";
    return file.write(out) == out.size() && file.flush();
}

/// The time text of the page for whole seconds, "h min s" with no-break spaces.
QString timeText(int seconds)
{
    if (seconds == 0)
        return QStringLiteral("+\u00A00\u00A0s");
    QStringList parts;
    if (seconds / 3600)
        parts << QStringLiteral("%1\u00A0h").arg(seconds / 3600);
    if (seconds / 60 % 60)
        parts << QStringLiteral("%1\u00A0min").arg(seconds / 60 % 60);
    if (seconds % 60)
        parts << QStringLiteral("%1\u00A0s").arg(seconds % 60);
    return QStringLiteral("+\u00A0") + parts.join(QLatin1Char(' '));
}

/// Time and "channel id=RMS text" of each channel of screen row \a index, in column order.
const char screenRowScript[] = R"JS(
(function (index) {
    const row = document.querySelector("tbody.dataValuesDisplay").rows[index];
    const cells = Array.from(row.querySelectorAll("td.rmsVoltage"));
    return [row.cells[0].textContent.trim()].concat(
        cells.map(c => c.getAttribute("deviceId") + "=" + c.textContent.trim()));
})(%1))JS";

} // namespace

class TestLivePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstAndLastPageOfLargeReport();
    void laterPagesFollowMovedChannels();
    void printBodyFollowsChannelOrderOption();
    void nextAndLastPageFromPrefetchedRecords();
    void rowsUpdatedInPlaceMatchBuiltRows_data();
    void rowsUpdatedInPlaceMatchBuiltRows();
    void pageBuiltAheadShownAtOnce();

private:
    /// Converts \a reportFile as the viewer does and shows it in \a fixture.
    bool showLivePage(TestUtils::WebEngineFixture &fixture, ReportSchemeHandler &handler,
                      const QString &reportFile);
    QVariant js(TestUtils::WebEngineFixture &fixture, const QString &script)
    {
        return TestUtils::runJavaScriptSync(fixture.view(), script);
    }
    bool waitUntilIdle(TestUtils::WebEngineFixture &fixture)
    {
        return TestUtils::waitForJavaScript(fixture.view(), QStringLiteral(R"(
            (function () {
                const display = document.querySelector("tbody.dataValuesDisplay");
                return !!display && display.rows.length > 0 && display.style.opacity === "1";
            })())"));
    }
    /// Waits until the shown page is idle and the frames it asked for (the overflow marks of its
    /// cells) have run.
    bool waitUntilSettled(TestUtils::WebEngineFixture &fixture)
    {
        if (!waitUntilIdle(fixture))
            return false;
        js(fixture,
           QStringLiteral("window.testSettled = false; requestAnimationFrame(() =>"
                          " requestAnimationFrame(() => requestAnimationFrame(() =>"
                          " { window.testSettled = true; })))"));
        return TestUtils::waitForJavaScript(fixture.view(),
                                            QStringLiteral("window.testSettled === true"));
    }
    QStringList expectedRow(int row, const QList<int> &order) const;

    QTemporaryDir m_dir;
    QString m_largeReport;
    QString m_mediumReport;
    QString m_smallReport;
    ReportConverter m_converter;
    /// The first rows of the record requests the scheme handler answered, in their order.
    QList<long long> m_requestedStarts;
};

void TestLivePage::initTestCase()
{
    initPageTest(QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR));
    QVERIFY(m_dir.isValid());
    m_largeReport = m_dir.filePath(QStringLiteral("large.kvxml"));
    m_smallReport = m_dir.filePath(QStringLiteral("small.kvxml"));
    m_mediumReport = m_dir.filePath(QStringLiteral("medium.kvxml"));
    QVERIFY(writeReport(m_largeReport, largeRowCount));
    QVERIFY(writeReport(m_mediumReport, 500));
    QVERIFY(writeReport(m_smallReport, 250));
}

void TestLivePage::cleanup()
{
    verifyNoPageErrors();
}

QStringList TestLivePage::expectedRow(int row, const QList<int> &order) const
{
    QStringList expected = {timeText(row)};
    for (const int id : order) {
        expected
            << QStringLiteral("%1=%2\u00A0V").arg(id).arg(rmsVoltage(channelIds.indexOf(id), row));
    }
    return expected;
}

bool TestLivePage::showLivePage(TestUtils::WebEngineFixture &fixture, ReportSchemeHandler &handler,
                                const QString &reportFile)
{
    fixture.profile()->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), &handler);
    m_converter.setPageMode(ReportConverter::PageMode::Live);
    auto *device = new ThreadPipeDevice;
    handler.setReportDevice(device);
    device->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    const QMetaObject::Connection stored = connect(
        &m_converter, &ReportConverter::recordStoreReady, &handler,
        [this, &handler](const quillmere::RecordStorePointer &store) {
            handler.setRecordSource(store->path(), [this, store](long long start, int count) {
                m_requestedStarts << start;
                return store->pageJson(start, count);
            });
        });
    const QMetaObject::Connection finished
        = connect(&m_converter, &ReportConverter::processingComplete, device,
                  &ThreadPipeDevice::finishWriting);
    QSignalSpy done(&m_converter, &ReportConverter::processingComplete);
    m_requestedStarts.clear();
    m_converter.process(reportFile, device);
    const bool loaded
        = TestUtils::loadSync(fixture.view(), QUrl(QStringLiteral("report:///")), 120000);
    const bool converted
        = QTest::qWaitFor([&done] { return !done.isEmpty(); }, TestTimeout::scaled(120000));
    disconnect(stored);
    disconnect(finished);
    if (!loaded || !converted || !done.first().first().toBool())
        return false;
    js(fixture, applyOptionsScript());
    return waitUntilIdle(fixture);
}

void TestLivePage::firstAndLastPageOfLargeReport()
{
    TestUtils::WebEngineFixture fixture;
    ReportSchemeHandler handler;
    QVERIFY(showLivePage(fixture, handler, m_largeReport));
    QCOMPARE(handler.recordPath().startsWith(QLatin1String("/records/")), true);

    // The page carries no rows: neither records nor a print body.
    QCOMPARE(js(fixture,
                QStringLiteral("document.querySelector('tbody.dataValuesPrint')"
                               ".rows.length"))
                 .toInt(),
             0);
    // Apart from the 100 shown rows, the page is the size of a small report's.
    const int pageLength = js(fixture,
                              QStringLiteral("document.documentElement.outerHTML.length "
                                             "- document.querySelector('tbody."
                                             "dataValuesDisplay').outerHTML.length"))
                               .toInt();
    QVERIFY2(pageLength < 300000, qPrintable(QString::number(pageLength)));

    // The first page, channels in the header's order: -1 first, not last.
    QCOMPARE(js(fixture,
                QStringLiteral("document.querySelector('tbody.dataValuesDisplay')"
                               ".rows.length"))
                 .toInt(),
             100);
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(0)).toStringList(),
             expectedRow(0, channelIds));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(57)).toStringList(),
             expectedRow(57, channelIds));
    QCOMPARE(js(fixture,
                QStringLiteral("document.querySelector('#nav .showingEntries')"
                               ".textContent"))
                 .toString(),
             QStringLiteral("Showing 1 to 100 of %1 entries.").arg(largeRowCount));

    // The last page, asked for past the end, as the pager's last page number does.
    js(fixture, QStringLiteral("updateDataTable(%1)").arg(largeRowCount * 10));
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("document.querySelector('#nav .current').textContent === '%1'")
            .arg(largeRowCount / 100)));
    QVERIFY(waitUntilIdle(fixture));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(99)).toStringList(),
             expectedRow(largeRowCount - 1, channelIds));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(0)).toStringList(),
             expectedRow(largeRowCount - 100, channelIds));
    QCOMPARE(js(fixture,
                QStringLiteral("document.querySelector('#nav .showingEntries')"
                               ".textContent"))
                 .toString(),
             QStringLiteral("Showing %1 to %2 of %2 entries.")
                 .arg(largeRowCount - 99)
                 .arg(largeRowCount));
}

void TestLivePage::laterPagesFollowMovedChannels()
{
    TestUtils::WebEngineFixture fixture;
    ReportSchemeHandler handler;
    QVERIFY(showLivePage(fixture, handler, m_smallReport));

    // Channel 5 to the front: the shown page, the next page and a rebuilt page follow.
    js(fixture, QStringLiteral("moveDeviceTo(5, 0)"));
    const QList<int> moved = {5, -1, 1};
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(3)).toStringList(),
             expectedRow(3, moved));
    js(fixture, QStringLiteral("updateDataTable(100)"));
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("document.querySelector('#nav .current').textContent "
                       "=== '2'")));
    QVERIFY(waitUntilIdle(fixture));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(0)).toStringList(),
             expectedRow(100, moved));

    // An options change rebuilds the shown page.
    js(fixture, QStringLiteral("moveDeviceTo(-1, 2)"));
    const QList<int> movedAgain = {5, 1, -1};
    js(fixture, QStringLiteral("document.querySelector('tbody.dataValuesDisplay').innerHTML = ''"));
    js(fixture, applyOptionsScript(QStringLiteral("{decimalPoint: ','}")));
    QVERIFY(waitUntilIdle(fixture));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(5)).toStringList(),
             expectedRow(105, movedAgain));
}

void TestLivePage::printBodyFollowsChannelOrderOption()
{
    // The complete page, as the pdf subcommand and the print page use it.
    ReportConverter converter;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    QSignalSpy done(&converter, &ReportConverter::processingComplete);
    converter.process(m_smallReport, &buffer);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    QVERIFY(buffer.data().contains("self.dataTable = [{"));

    ReportView report;
    QVERIFY(report.loadReport(buffer.data()));
    report.js(applyOptionsScript(QStringLiteral("{deviceOrder: [1, 5]}")));
    QVERIFY(report.waitUntilIdle());
    const QString printedOrder = QStringLiteral(
        "Array.from(document.querySelector('tbody.dataValuesPrint').rows[7]"
        ".querySelectorAll('td.rmsVoltage')).map(c => c.getAttribute('deviceId') + '=' "
        "+ c.textContent.trim())");
    QCOMPARE(report.js(printedOrder).toStringList(), expectedRow(7, {1, 5, -1}).mid(1));
    QCOMPARE(report.js(QString::fromLatin1(screenRowScript).arg(7)).toStringList(),
             expectedRow(7, {1, 5, -1}));
}

/// The worker keeps the pages the pager leads to next at hand: they are shown with their own
/// rows, without asking the scheme handler again.
void TestLivePage::nextAndLastPageFromPrefetchedRecords()
{
    TestUtils::WebEngineFixture fixture;
    ReportSchemeHandler handler;
    QVERIFY(showLivePage(fixture, handler, m_smallReport));
    QTRY_VERIFY(m_requestedStarts.contains(100) && m_requestedStarts.contains(200));

    QVERIFY(js(fixture, QStringLiteral("updateDataTable(100); true")).toBool());
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("document.querySelector('#nav .current').textContent === '2'")));
    QVERIFY(waitUntilIdle(fixture));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(0)).toStringList(),
             expectedRow(100, channelIds));

    // The last page, asked for past the end.
    QVERIFY(js(fixture, QStringLiteral("updateDataTable(100000); true")).toBool());
    QVERIFY(TestUtils::waitForJavaScript(
        fixture.view(),
        QStringLiteral("document.querySelector('#nav .current').textContent === '3'")));
    QVERIFY(waitUntilIdle(fixture));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(49)).toStringList(),
             expectedRow(249, channelIds));
    QCOMPARE(m_requestedStarts.count(100), 1);
    QCOMPARE(m_requestedStarts.count(200), 1);
    QCOMPARE(m_requestedStarts.count(100000), 0);
}

void TestLivePage::rowsUpdatedInPlaceMatchBuiltRows_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("inPlace");

    const QString hideChannel
        = applyOptionsScript(QStringLiteral("{decimalPoint: ',', perChannelSettings: {1: "
                                            "{visible: false}}}"));
    QTest::newRow("next page") << false << QStringList {QStringLiteral("updateDataTable(100)")}
                               << true;
    QTest::newRow("last page") << false << QStringList {QStringLiteral("updateDataTable(9999)")}
                               << true;
    QTest::newRow("last page to first") << false
                                        << QStringList {QStringLiteral("updateDataTable(400)"),
                                                        QStringLiteral("updateDataTable(0)")}
                                        << true;
    QTest::newRow("options changed") << false << QStringList {hideChannel} << false;
    QTest::newRow("next page after an option change")
        << false << QStringList {hideChannel, QStringLiteral("updateDataTable(100)")} << true;
    QTest::newRow("next page after a channel moved")
        << false
        << QStringList {QStringLiteral("moveDeviceTo(5, 0)"),
                        QStringLiteral("updateDataTable(100)")}
        << false;
    QTest::newRow("two pages after a channel moved")
        << false
        << QStringList {QStringLiteral("moveDeviceTo(5, 0)"),
                        QStringLiteral("updateDataTable(100)"),
                        QStringLiteral("updateDataTable(200)")}
        << true;
    QTest::newRow("short last page")
        << true << QStringList {QStringLiteral("updateDataTable(200)")} << false;
    QTest::newRow("full page after a short one")
        << true
        << QStringList {QStringLiteral("updateDataTable(200)"),
                        QStringLiteral("updateDataTable(0)")}
        << false;
}

/// A page whose rows have the shape of those shown takes its texts in place; the rows are then
/// exactly those its markup gives (the same elements, attributes and texts), and any other
/// page is built from its markup.
void TestLivePage::rowsUpdatedInPlaceMatchBuiltRows()
{
    QFETCH(bool, small);
    QFETCH(QStringList, steps);
    QFETCH(bool, inPlace);

    TestUtils::WebEngineFixture fixture;
    ReportSchemeHandler handler;
    QVERIFY(showLivePage(fixture, handler, small ? m_smallReport : m_mediumReport));
    QVERIFY(waitUntilSettled(fixture));
    const QString display = QStringLiteral("document.querySelector('tbody.dataValuesDisplay')");
    for (const QString &step : steps) {
        // The shown rows' elements are marked: rows updated in place keep the mark.
        js(fixture,
           QStringLiteral("Array.from(%1.rows).forEach(r => { r.keptRow = true; })").arg(display));
        js(fixture, step);
        QVERIFY(waitUntilSettled(fixture));
    }
    const QString keptRows
        = QStringLiteral("Array.from(%1.rows).filter(r => r.keptRow === true).length").arg(display);
    QCOMPARE(js(fixture, keptRows).toInt() > 0, inPlace);
    if (inPlace)
        QCOMPARE(js(fixture, keptRows).toInt(), 100);
    const QString shownPage
        = QStringLiteral("%1.outerHTML + document.getElementById('nav').outerHTML").arg(display);
    const QString shown = js(fixture, shownPage).toString();
    const int start = js(fixture,
                         QStringLiteral("(document.querySelector('#nav .current')"
                                        ".textContent - 1) * 100"))
                          .toInt();

    // The same page built from its markup: rows that were emptied are of no shape.
    js(fixture, QStringLiteral("%1.innerHTML = ''; updateDataTable(%2)").arg(display).arg(start));
    QVERIFY(waitUntilSettled(fixture));
    QCOMPARE(js(fixture, keptRows).toInt(), 0);
    const QString built = js(fixture, shownPage).toString();
    QVERIFY(built.contains(QStringLiteral("<wbr")));
    QCOMPARE(shown, built);
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(0)).toStringList().value(0),
             timeText(start));
}

/// A page the worker built ahead is shown within the request, and an answer the worker sends
/// for a request made before it does not replace it.
void TestLivePage::pageBuiltAheadShownAtOnce()
{
    TestUtils::WebEngineFixture fixture;
    ReportSchemeHandler handler;
    QVERIFY(showLivePage(fixture, handler, m_mediumReport));
    QVERIFY(waitUntilSettled(fixture));
    const QString handedAhead
        = QStringLiteral("!!window.pagesAheadStore && Array.from(window.pagesAheadStore.pages"
                         ".keys()).some(key => JSON.parse(key).startRow === %1)");
    QVERIFY(TestUtils::waitForJavaScript(fixture.view(), handedAhead.arg(100)));
    const QString shownPage = QStringLiteral(
        "[document.querySelector('#nav .current').textContent,"
        " document.querySelector('tbody.dataValuesDisplay').rows[0].cells[0].textContent]");
    QCOMPARE(js(fixture, QStringLiteral("updateDataTable(100); %1").arg(shownPage)).toStringList(),
             QStringList({QStringLiteral("2"), timeText(100)}));
    QVERIFY(waitUntilSettled(fixture));

    // The fourth page is not built ahead and is asked of the worker; the first is shown at once,
    // and stays when the worker's answer for the fourth comes.
    QVERIFY(TestUtils::waitForJavaScript(fixture.view(), handedAhead.arg(0)));
    js(fixture,
       QStringLiteral("window.testAnswered = false; window.worker.addEventListener("
                      "'message', event => { if (event.data.shownAhead)"
                      " window.testAnswered = true; }); true"));
    QCOMPARE(
        js(fixture, QStringLiteral("updateDataTable(300); updateDataTable(0); %1").arg(shownPage))
            .toStringList(),
        QStringList({QStringLiteral("1"), timeText(0)}));
    QVERIFY(TestUtils::waitForJavaScript(fixture.view(), QStringLiteral("window.testAnswered")));
    QVERIFY(waitUntilSettled(fixture));
    QCOMPARE(js(fixture, shownPage).toStringList(),
             QStringList({QStringLiteral("1"), timeText(0)}));
    QCOMPARE(js(fixture, QString::fromLatin1(screenRowScript).arg(42)).toStringList(),
             expectedRow(42, channelIds));

    // The rows shown ahead are those the page's markup gives.
    const QString display = QStringLiteral("document.querySelector('tbody.dataValuesDisplay')");
    const QString page
        = QStringLiteral("%1.outerHTML + document.getElementById('nav').outerHTML").arg(display);
    const QString shown = js(fixture, page).toString();
    js(fixture, QStringLiteral("%1.innerHTML = ''; updateDataTable(0)").arg(display));
    QVERIFY(waitUntilSettled(fixture));
    QCOMPARE(js(fixture, page).toString(), shown);
}

QTEST_MAIN(TestLivePage)

#include "tst_livepage.moc"
