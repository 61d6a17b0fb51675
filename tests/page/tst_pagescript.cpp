// The page script and the style sheet at work on fixture report pages in the real web engine.
#include "reportpagefixture.h"

#include "quantity.h"
#include "valueformatter.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItemGrabResult>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace PageFixture;

namespace {

QString artifactPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR "/") + name;
}

// Turns a text into a JavaScript string literal, quotes included, so scripts insert the result
// without adding their own. A JSON document needs an array or object at the top, hence the
// one-element array whose brackets are cut off again: a"b becomes ["a\"b"] and then "a\"b".
QString jsString(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// The pager's controls as "text", plus "*" for the current page, "!" for a disabled control and
// "@row" for the row its click handler requests.
const QString pagerControlsScript = QStringLiteral(R"(
    Array.from(document.querySelectorAll("#nav .clickable_text")).map(c => {
        let s = c.textContent;
        if (c.classList.contains("current")) s += "*";
        if (c.classList.contains("disabled")) s += "!";
        const handler = c.getAttribute("onclick");
        if (handler) {
            const m = /^updateDataTable\((-?\d+)\)$/.exec(handler);
            s += "@" + (m ? m[1] : handler);
        }
        return s;
    }).join(" "))");

// Device order of every row of the four device tables that lists devices, one line per row.
const QString deviceOrderScript = QStringLiteral(R"(
    ["configuration", "data", "screenshots", "assessment"].map(id => {
        return Array.from(document.getElementById(id).rows).map(row => {
            const groups = [];
            for (const child of row.children) {
                const d = child.getAttribute("deviceId");
                if (d !== null && groups[groups.length - 1] !== d) groups.push(d);
            }
            return groups.join(",");
        }).filter(text => text.length > 0);
    }).reduce((all, rows) => all.concat(rows), []))");

// Runs pdftotext, which writes to standard output because of the final "-", and returns the text
// without any blanks. "Measured Values" comes back as "MeasuredValues", so texts searched for in
// the result must be written without blanks too.
QString normalisedPdfText(const QString &pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    // False also when the program could not be started, so a missing tool gives an empty text,
    // which the caller reports as a failure.
    if (!process.waitForFinished(60000))
        return {};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Glyph spacing decides where the text tool sees blanks; compare without any.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // Without the Unicode properties option, \s matches ASCII blanks only; the no-break spaces
    // between numbers and units need a removal of their own.
    text.remove(QChar(0x00A0));
    return text;
}

} // namespace

// Tests that only read, or that put the default options back, share the page of sharedView(); the
// paging tests share pagerView(). Tests that move devices, replace diagrams or need a particular
// page create a local ReportView, so that their changes end with them. Most tests take their cases
// from the _data() function of the same name, and many pass texts into scripts through jsString().
class TestPageScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void themeResources_data();
    void themeResources();
    void themeFontLoads();

    void quantityFallback_data();
    void quantityFallback();
    void peakChargeReplacesMissingApparentCharge();
    void columnSpans_data();
    void columnSpans();
    void deviceSwitchedOff_data();
    void deviceSwitchedOff();
    void workerRowsCarryLayouts_data();
    void workerRowsCarryLayouts();

    void pager_data();
    void pager();
    void pageFieldClampsPage_data();
    void pageFieldClampsPage();
    void busyPageShowsProgressCursor();

    void moveDevice_data();
    void moveDevice();
    void tableOrder_data();
    void tableOrder();
    void sectionVisibility_data();
    void sectionVisibility();
    void logoAndPadding();
    void printFontSize_data();
    void printFontSize();
    void generatedHtmlOnRequest();

    void prettyPrint_data();
    void prettyPrint();
    void prettyPrintAgreesWithCoreFormatter_data();
    void prettyPrintAgreesWithCoreFormatter();
    void prettyPrintTime_data();
    void prettyPrintTime();
    void screenRowTexts_data();
    void screenRowTexts();
    void cellTextsMatchTheirMarkup_data();
    void cellTextsMatchTheirMarkup();

    void diagramReplacement_data();
    void diagramReplacement();
    void emptyDiagramKeepsItsPlace();
    void longUnbrokenTextsBreak();
    void diagramLabelsFitTheDiagram();
    void diagramLabelsScaleWithDevices();
    void cutOffHeaderShowsWholeNameOnHover();
    void jumpHighlightEnds();

    void blankPage();
    void printShowsEveryRow();
    void screenshots();

private:
    ReportView *sharedView();
    ReportView *pagerView(int rows);

    // Loaded on first use and kept for the following tests. A test that applies other options to
    // it has to apply the defaults again, since the next one relies on them.
    std::unique_ptr<ReportView> m_shared;
    // Kept between data rows and tests for as long as they ask for the same number of rows; a
    // different number replaces the page.
    std::unique_ptr<ReportView> m_pagerView;
    // Row count m_pagerView was built for. The start value -1 equals no real row count.
    int m_pagerRows = -1;
};

void TestPageScript::initTestCase()
{
    initPageTest(QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR));
}

// Qt Test calls this after every test function and every data row, so a page error is reported
// with the case during which it occurred.
void TestPageScript::cleanup()
{
    verifyNoPageErrors();
}

// A report page of 150 rows with the default options, for tests that only read.
ReportView *TestPageScript::sharedView()
{
    // A failed load drops the view again, so the next caller retries instead of getting a page
    // that never loaded. Callers have to check for null.
    if (!m_shared) {
        m_shared = std::make_unique<ReportView>();
        if (!m_shared->loadReport(reportPage(150))) {
            m_shared.reset();
            return nullptr;
        }
        m_shared->js(applyOptionsScript());
        m_shared->waitUntilIdle();
    }
    return m_shared.get();
}

// Returns the page with the given number of rows, building a new one only if the kept page has
// another count. The data rows of pager() are grouped by count, so its twelve cases need four
// loads. It does not wait for the worker after applying the options; its callers go on with
// changePage().
ReportView *TestPageScript::pagerView(int rows)
{
    if (!m_pagerView || m_pagerRows != rows) {
        m_pagerView = std::make_unique<ReportView>();
        m_pagerRows = rows;
        if (!m_pagerView->loadReport(reportPage(rows))) {
            // m_pagerRows already has the new count here. The null view alone makes the next call
            // with the same count load again.
            m_pagerView.reset();
            return nullptr;
        }
        m_pagerView->js(applyOptionsScript());
    }
    return m_pagerView.get();
}

// ---- Theme resources ------------------------------------------------------------------------

void TestPageScript::themeResources_data()
{
    QTest::addColumn<QString>("resource");
    for (const char *name :
         {"images/logo.svg", "images/info.svg", "fonts/segoeui.ttf", "fonts/segoeuii.ttf",
          "fonts/segoeuib.ttf", "fonts/seguisb.ttf", "fonts/segoeuisl.ttf", "fonts/segoeuil.ttf"})
        QTest::newRow(name) << QStringLiteral(":/ARVENKO/Themes/") + QLatin1String(name);
}

void TestPageScript::themeResources()
{
    QFETCH(QString, resource);
    QFile file(resource);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
    // The signature is compared with an explicit length of 4, because the expected bytes begin
    // with a null byte, at which a plain C string would end.
    const QByteArray head = file.read(4);
    if (resource.endsWith(QLatin1String(".ttf")))
        QCOMPARE(head, QByteArray("\x00\x01\x00\x00", 4)); // TrueType outlines
    else
        QVERIFY(file.readAll().contains("<svg"));
}

void TestPageScript::themeFontLoads()
{
    ReportView *report = sharedView();
    QVERIFY(report);
    // Fonts load asynchronously once the page uses them, so the state is polled. Family names may
    // be reported with quotes, which are stripped, and the regular weight either as "normal" or as
    // "400".
    QVERIFY(TestUtils::waitForJavaScript(report->view(), QStringLiteral(R"(
        Array.from(document.fonts).some(f => f.family.replace(/"/g, "") === "Segoe UI"
                                             && (f.weight === "normal" || f.weight === "400") && f.style === "normal"
                                             && f.status === "loaded"))")));
}

// ---- Quantities and visibility ---------------------------------------------------------------

void TestPageScript::quantityFallback_data()
{
    // Each case calls one of two page functions with the availability flags of a device and the
    // requested quantity, and expects a pair: the quantity to show and the name of the flag that
    // tells whether it is available.
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("flag");

    const QString pd = QStringLiteral("pdQuantityToEnableFlag");
    const QString v = QStringLiteral("vQuantityToEnableFlag");
    QTest::newRow("apparent charge available") << pd << "{hasAnyQIec: true}"
                                               << "apparentCharge"
                                               << "apparentCharge"
                                               << "hasAnyQIec";
    QTest::newRow("no apparent charge falls back to peak charge")
        << pd << "{hasAnyQIec: false, hasAnyQPeak: true}"
        << "apparentCharge"
        << "peakCharge"
        << "hasAnyQPeak";
    // The requested name and the resulting one differ although the average is available:
    // "averageCharge" is answered with "apparentAverageCharge". The apparent charge is available
    // as well and must not be chosen.
    QTest::newRow("average charge never falls back to apparent charge")
        << pd << "{hasAnyQIec: true, hasAnyQIecAvg: true}"
        << "averageCharge"
        << "apparentAverageCharge"
        << "hasAnyQIecAvg";
    // With no flag set, the last quantity of the chain is returned together with its flag, so the
    // caller gets a pair even when nothing is available and can see from the flag that the value
    // is missing.
    QTest::newRow("nothing available ends at PD average voltage") << pd << "{}"
                                                                  << "apparentCharge"
                                                                  << "pdAverageVoltage"
                                                                  << "hasAnyPDAvg";
    // An unknown name gives the first quantity without a search for an available one: only peak
    // charge is flagged here, yet apparent charge is expected.
    QTest::newRow("unknown PD name") << pd << "{hasAnyQPeak: true}"
                                     << "bogus"
                                     << "apparentCharge"
                                     << "hasAnyQIec";
    QTest::newRow("rms voltage available") << v << "{hasAnyV: true}"
                                           << "rmsVoltage"
                                           << "rmsVoltage"
                                           << "hasAnyV";
    QTest::newRow("no rms voltage falls back to peak voltage") << v << "{hasAnyVPeak: true}"
                                                               << "rmsVoltage"
                                                               << "peakVoltage"
                                                               << "hasAnyVPeak";
    // The chain runs forwards only. RMS voltage comes before peak voltage, so its flag does not
    // count, and the result is DC voltage even though that is not flagged either.
    QTest::newRow("peak voltage never falls back to rms voltage") << v << "{hasAnyV: true}"
                                                                  << "peakVoltage"
                                                                  << "dcVoltage"
                                                                  << "hasAnyVDC";
    QTest::newRow("unknown voltage name") << v << "{hasAnyVDC: true}"
                                          << "x"
                                          << "rmsVoltage"
                                          << "hasAnyV";
}

void TestPageScript::quantityFallback()
{
    QFETCH(QString, function);
    QFETCH(QString, flags);
    QFETCH(QString, requested);
    QFETCH(QString, quantity);
    QFETCH(QString, flag);

    ReportView *report = sharedView();
    QVERIFY(report);
    // The call reads, for example, pdQuantityToEnableFlag({hasAnyQIec: true}, "apparentCharge");
    // the returned JavaScript array arrives as a list of two strings.
    const QVariantList result
        = report->js(QStringLiteral("%1(%2, %3)").arg(function, flags, jsString(requested)))
              .toList();
    QCOMPARE(result, (QVariantList {quantity, flag}));
}

void TestPageScript::peakChargeReplacesMissingApparentCharge()
{
    ReportView *report = sharedView();
    QVERIFY(report);
    // Device 2 has no apparent charge but peak charge values.
    const QString probe = QStringLiteral(R"(
        (function (selector) {
            const cells = Array.from(document.querySelectorAll(selector));
            const shown = cells.filter(c => c.getClientRects().length > 0);
            return [cells.length, shown.length, shown.length ? shown[0].colSpan : 0,
                    shown.length ? shown[0].textContent : ""];
        }))");
    // The probe is a function expression; the appended parentheses call it with a selector. It
    // returns the number of matching cells, how many of them are shown, and the span and text of
    // the first shown one. A cell hidden by display: none has no client rectangles, so it counts
    // as matching but not as shown.
    QCOMPARE(report->js(probe + QStringLiteral("('thead th.peakCharge[deviceId=\"2\"]')")).toList(),
             (QVariantList {1, 1, 2, QStringLiteral("|Q|Max")}));
    QCOMPARE(report->js(probe + QStringLiteral("('thead th.apparentCharge[deviceId=\"2\"]')"))
                 .toList()
                 .at(1),
             QVariant(0));
    const QVariantList rows
        = report
              ->js(probe
                   + QStringLiteral("('tbody.dataValuesDisplay td.peakCharge[deviceId=\"2\"]')"))
              .toList();
    // One full screen page of the 150 rows. The text comes from textContent, where the reference
    // &#xA0; has already become the character U+00A0.
    QCOMPARE(rows.at(1).toInt(), 100);
    QCOMPARE(rows.at(3).toString(), QStringLiteral("5\u00A0pC"));
}

void TestPageScript::columnSpans_data()
{
    QTest::addColumn<QString>("globals");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("voltageClass");
    // A device occupies four columns whatever is shown, so the spans of every case add up to 4;
    // otherwise the cells of the next device would shift out from under their header.
    QTest::addColumn<QVariantList>("spans"); // PD, RIV, voltage, frequency; 0 = hidden

    const QString rms = QStringLiteral("rmsVoltage");
    const QString dc = QStringLiteral("dcVoltage");
    QTest::newRow("PD, RIV and voltage") << "{}"
                                         << "{}" << rms << QVariantList {1, 1, 1, 1};
    QTest::newRow("PD only") << "{}"
                             << "{showV: false, showRIV: false}" << rms
                             << QVariantList {4, 0, 0, 0};
    QTest::newRow("voltage only") << "{}"
                                  << "{showQiec: false, showRIV: false}" << rms
                                  << QVariantList {0, 0, 2, 2};
    // The frequency is hidden together with the choice of DC voltage, so the voltage takes all
    // four columns instead of sharing them 2 and 2 as in the case above.
    QTest::newRow("DC voltage alone takes the frequency column")
        << "{}"
        << "{showQiec: false, showRIV: false, vQuantity: 'dcVoltage'}" << dc
        << QVariantList {0, 0, 4, 0};
    QTest::newRow("PD and DC voltage")
        << "{}"
        << "{showRIV: false, vQuantity: 'dcVoltage'}" << dc << QVariantList {2, 0, 2, 0};
    QTest::newRow("RIV and voltage") << "{}"
                                     << "{showQiec: false}" << rms << QVariantList {0, 2, 1, 1};
    QTest::newRow("PD and RIV") << "{}"
                                << "{showV: false}" << rms << QVariantList {2, 2, 0, 0};
    // The two spellings are separate keys: showQIec switches the quantity for the whole report,
    // showQiec for one channel. The channel's true wins over the report's false.
    QTest::newRow("channel setting overrides global switch")
        << "{showQIec: false}"
        << "{showQiec: true}" << rms << QVariantList {1, 1, 1, 1};
    QTest::newRow("global switch applies without channel setting")
        << "{showQIec: false, showRIV: false}"
        << "{}" << rms << QVariantList {0, 0, 2, 2};
}

void TestPageScript::columnSpans()
{
    QFETCH(QString, globals);
    QFETCH(QString, channel);
    QFETCH(QString, voltageClass);
    QFETCH(QVariantList, spans);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    // Object.assign() puts the settings of channel 1 next to the global switches. It replaces
    // whole properties, so a perChannelSettings entry among the globals would be lost.
    report.js(applyOptionsScript(
        QStringLiteral("Object.assign(%1, {perChannelSettings: {1: %2}})").arg(globals, channel)));
    QVERIFY(report.waitUntilIdle());

    // Called with a selector for the part of the table to look at, this returns the four spans in
    // the order of the expected list, with 0 for a hidden cell. Hidden cells have to be in the
    // document too, since a missing one would make the script fail on null.
    const QString spanOf = QStringLiteral(R"(
        (function (scope) {
            return ["apparentCharge", "riv", "%1", "fV"].map(cls => {
                const cell = document.querySelector(scope + " ." + cls + "[deviceId='1']");
                return cell.getClientRects().length > 0 ? cell.colSpan : 0;
            });
        }))")
                               .arg(voltageClass);
    // The header row of the quantities and a screen row built after the options.
    QCOMPARE(report.js(spanOf + QStringLiteral("('thead')")).toList(), spans);
    // The cells of this row come from a different path than the header: the worker builds them,
    // while the header is restyled in place. Both must arrive at the same spans.
    QCOMPARE(
        report.js(spanOf + QStringLiteral("('tbody.dataValuesDisplay tr:first-child')")).toList(),
        spans);
    // The other voltage quantities stay hidden.
    QCOMPARE(
        report
            .js(QStringLiteral("Array.from(document.querySelectorAll('thead .v[deviceId=\"1\"]'))"
                               ".filter(c => c.getClientRects().length > 0).length"))
            .toInt(),
        spans.at(2).toInt() > 0 ? 1 : 0);
}

void TestPageScript::deviceSwitchedOff_data()
{
    QTest::addColumn<QString>("overrides");

    // Three ways to the same result: the device hidden directly, all its quantities off in its own
    // settings, and two of them off for the whole report with the third off for the channel. The
    // checks in deviceSwitchedOff() are the same for all three.
    QTest::newRow("channel hidden") << "{perChannelSettings: {2: {visible: false}}}";
    QTest::newRow("all quantities of the channel off")
        << "{perChannelSettings: {2: {showQiec: false, showV: false, showRIV: false}}}";
    QTest::newRow("shown quantities unavailable")
        << "{showQIec: false, showRIV: false, perChannelSettings: {2: {showV: false}}}";
}

void TestPageScript::deviceSwitchedOff()
{
    QFETCH(QString, overrides);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(250)));
    // The options come first and the page change second, so the rows of page 2 are built after
    // device 2 was switched off.
    report.js(applyOptionsScript(overrides));
    // A later page gets the same visibility.
    QVERIFY(report.changePage(QStringLiteral("updateDataTable(100)")));

    const QVariantList cells = report
                                   .js(QStringLiteral(R"(
        (function () {
            const cells = Array.from(document.querySelectorAll("[deviceId='2']"));
            return [cells.length, cells.filter(c => c.getClientRects().length > 0).length,
                    document.querySelectorAll("tbody.dataValuesDisplay [deviceId='2']").length];
        })())"))
                                   .toList();
    // Makes sure that the selector finds cells at all; the zero in the next check would otherwise
    // prove nothing.
    QVERIFY(cells.at(0).toInt() > 100);
    QCOMPARE(cells.at(1).toInt(), 0);
    QCOMPARE(cells.at(2).toInt(), 1200); // 100 rows of twelve cells, all hidden
    // The class marks the elements that share the width between the visible devices: two of three
    // remain, so each gets 100 % / 2 = 50 %.
    QCOMPARE(report.js(QStringLiteral("Array.from(document.getElementsByClassName('fixedWidth2'))"
                                      ".map(e => e.style.width).join(' ')")),
             QVariant(QStringLiteral("50% 50% 50%")));
    // The value of a custom property can keep the blank after its colon, hence the trim().
    QCOMPARE(report.js(QStringLiteral("getComputedStyle(document.documentElement)"
                                      ".getPropertyValue('--num-visible-channels').trim()")),
             QVariant(QStringLiteral("2")));
    // Devices 1 and 3 are still shown in every table.
    QCOMPARE(
        report
            .js(QStringLiteral("Array.from(document.querySelectorAll('#screenshots th[deviceId]'))"
                               ".filter(c => c.getClientRects().length > 0)"
                               ".map(c => c.getAttribute('deviceId')).join()"))
            .toString(),
        QStringLiteral("1,3"));
}

void TestPageScript::workerRowsCarryLayouts_data()
{
    QTest::addColumn<QString>("overrides");

    QTest::newRow("defaults") << "{}";
    QTest::newRow("channel hidden") << "{perChannelSettings: {2: {visible: false}}}";
    // Other quantities than the default ones change which cells of device 1 are hidden and how
    // wide the remaining ones are.
    QTest::newRow("peak charge and DC voltage")
        << "{perChannelSettings: {1: {pdQuantity: 'peakCharge', vQuantity: 'dcVoltage'}}}";
    QTest::newRow("voltage and RIV off") << "{showV: false, showRIV: false}";
}

/// A page of rows from the worker already has the spans and hidden cells of the options, so
/// that showing it restyles only the new rows.
void TestPageScript::workerRowsCarryLayouts()
{
    QFETCH(QString, overrides);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(250)));
    report.js(applyOptionsScript(overrides));
    QVERIFY(report.waitUntilIdle());
    // Records the markup of the rows exactly as the worker sends it, next to the page's own
    // handler. The listener is added once the first page is finished and before the next is
    // requested, so window.builtRows holds the rows of page 2.
    report.js(QStringLiteral("window.worker.addEventListener('message',"
                             " event => { window.builtRows = event.data.tableContent; }); true"));
    QVERIFY(report.changePage(QStringLiteral("updateDataTable(100)")));

    // The recorded markup is parsed into a detached table body and read back, so that all texts
    // compared come from the same serialiser. That copy is taken before applyDeviceLayouts() runs
    // on the body, which then shows whether the layouts still change anything.
    const QVariantList result = report
                                    .js(QStringLiteral(R"(
        (function () {
            const body = document.createElementNS("http://www.w3.org/1999/xhtml", "tbody");
            body.innerHTML = window.builtRows;
            const built = body.innerHTML;
            applyDeviceLayouts(body.querySelectorAll("[deviceId]"),
                               optionLayouts(window.lastOptions));
            const display = document.querySelector("tbody.dataValuesDisplay");
            return [built === body.innerHTML, display.innerHTML === built,
                    body.querySelectorAll("[style]").length];
        })())"))
                                    .toList();
    // Applying the layouts again left the worker's rows as they were, so the worker had already
    // included them.
    QCOMPARE(result.value(0).toBool(), true);
    QCOMPARE(result.value(1).toBool(), true);
    // At least one element carries a style. If the rows had none because no layout applied, the
    // two comparisons above would hold without testing anything.
    QVERIFY(result.value(2).toInt() > 0);
}

// ---- Paging ----------------------------------------------------------------------------------

void TestPageScript::pager_data()
{
    // The controls column uses the notation of pagerControlsScript. A page number p asks for row
    // (p - 1) * 100, so "10@900" is page 10.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QString>("showing");
    QTest::addColumn<int>("screenRows");

    // Exactly one full page: neither the controls nor the "Showing" line exist, and both texts are
    // expected empty.
    QTest::newRow("100 rows have no pager") << 100 << 0 << ""
                                            << "" << 100;
    // The current page and a disabled control have no click handler, so no "@row" follows them.
    // One row more than a page is enough for a second page.
    QTest::newRow("101 rows, page 1") << 101 << 0 << "Previous! 1* 2@100 Next@100"
                                      << "Showing 1 to 100 of 101 entries." << 100;
    QTest::newRow("101 rows, page 2") << 101 << 100 << "Previous@0 1@0 2* Next!"
                                      << "Showing 101 to 101 of 101 entries." << 1;
    QTest::newRow("200 rows, page 2") << 200 << 100 << "Previous@0 1@0 2* Next!"
                                      << "Showing 101 to 200 of 200 entries." << 100;
    // The dots are a control as well and lead to the page next to the numbers already listed:
    // after "4@300" they ask for row 400, which is page 5.
    QTest::newRow("1000 rows, page 1")
        << 1000 << 0 << "Previous! 1* 2@100 3@200 4@300 ...@400 10@900 Next@100"
        << "Showing 1 to 100 of 1000 entries." << 100;
    QTest::newRow("1000 rows, page 2")
        << 1000 << 100 << "Previous@0 1@0 2* 3@200 4@300 ...@400 10@900 Next@200"
        << "Showing 101 to 200 of 1000 entries." << 100;
    // In the middle there are dots on both sides, each leading to the nearest page left out: row
    // 200 is page 3, just before 4, and row 500 is page 6, just after 5.
    QTest::newRow("1000 rows, page 5")
        << 1000 << 400 << "Previous@300 1@0 ...@200 4@300 5* ...@500 10@900 Next@500"
        << "Showing 401 to 500 of 1000 entries." << 100;
    QTest::newRow("1000 rows, page 7")
        << 1000 << 600 << "Previous@500 1@0 ...@400 6@500 7* ...@700 10@900 Next@700"
        << "Showing 601 to 700 of 1000 entries." << 100;
    // From page 8 on the end of the list is written out: 7, 8, 9 and 10 without dots between them.
    // Page 7 above still has dots before 10, so these two cases mark the boundary.
    QTest::newRow("1000 rows, page 8")
        << 1000 << 700 << "Previous@600 1@0 ...@500 7@600 8* 9@800 10@900 Next@800"
        << "Showing 701 to 800 of 1000 entries." << 100;
    QTest::newRow("1000 rows, page 10")
        << 1000 << 900 << "Previous@800 1@0 ...@500 7@600 8@700 9@800 10* Next!"
        << "Showing 901 to 1000 of 1000 entries." << 100;
    // Row 5000 of 1000 is clamped; the controls and the text are the same as for page 10 above.
    QTest::newRow("start row beyond the end shows the last page")
        << 1000 << 5000 << "Previous@800 1@0 ...@500 7@600 8@700 9@800 10* Next!"
        << "Showing 901 to 1000 of 1000 entries." << 100;
    QTest::newRow("negative start row shows the first page")
        << 1000 << -300 << "Previous! 1* 2@100 3@200 4@300 ...@400 10@900 Next@100"
        << "Showing 1 to 100 of 1000 entries." << 100;
}

void TestPageScript::pager()
{
    QFETCH(int, rows);
    QFETCH(int, startRow);
    QFETCH(QString, controls);
    QFETCH(QString, showing);
    QFETCH(int, screenRows);

    // Cases with the same row count continue on the same page object, so each also covers the step
    // from the page shown by the case before.
    ReportView *report = pagerView(rows);
    QVERIFY(report);
    QVERIFY(report->changePage(QStringLiteral("updateDataTable(%1)").arg(startRow)));

    QCOMPARE(report->js(pagerControlsScript).toString(), controls);
    // Without a pager the query gives null; the empty object then makes the text undefined and
    // finally empty, which is what the case with 100 rows expects.
    QCOMPARE(report
                 ->js(QStringLiteral(
                     "(document.querySelector('#nav .showingEntries') || {}).textContent || ''"))
                 .toString(),
             showing);
    QCOMPARE(
        report->js(QStringLiteral("document.querySelector('tbody.dataValuesDisplay').rows.length"))
            .toInt(),
        screenRows);
    // The page field exists only together with the pager. Its maximum is the rounded-up page
    // count: 101 and 200 rows both give 2, 1000 rows give 10. The DOM returns both limits as
    // strings.
    if (rows > 100) {
        const int lastPage = (rows - 1) / 100 + 1;
        QCOMPARE(report
                     ->js(QStringLiteral("(f => [f.min, f.max, f.placeholder, f.type])"
                                         "(document.getElementById('goToPage'))"))
                     .toList(),
                 (QVariantList {QStringLiteral("1"), QString::number(lastPage),
                                QStringLiteral("Go to page..."), QStringLiteral("number")}));
    }
}

void TestPageScript::pageFieldClampsPage_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("currentPage");
    // Whether the input leads to a newly built pager whose field gets the focus back.
    QTest::addColumn<bool>("edited");

    QTest::newRow("0 shows the first page") << "0"
                                            << "1" << true;
    QTest::newRow("above the last page shows the last page") << "42"
                                                             << "10" << true;
    QTest::newRow("a page in range") << "5"
                                     << "5" << true;
    // Nothing to go to: the page remains the one set at the start of the test, row 200 / 100 + 1 =
    // page 3.
    QTest::newRow("an emptied field keeps the page") << ""
                                                     << "3" << false;
}

void TestPageScript::pageFieldClampsPage()
{
    QFETCH(QString, input);
    QFETCH(QString, currentPage);
    QFETCH(bool, edited);

    ReportView *report = pagerView(1000);
    QVERIFY(report);
    // Page 3 is the result of none of the edited cases, so an input without effect would be
    // noticed.
    QVERIFY(report->changePage(QStringLiteral("updateDataTable(200)")));
    // Assigning the value from a script raises no event, so the change event is sent explicitly to
    // run the page's handler as an edit by the user would.
    QVERIFY(report->changePage(
        QStringLiteral("(f => { f.value = %1; f.dispatchEvent(new Event('change')); })"
                       "(document.getElementById('goToPage'))")
            .arg(jsString(input))));

    QCOMPARE(report->js(QStringLiteral("document.querySelector('#nav .current').textContent"))
                 .toString(),
             currentPage);
    // The attributes are read, not the properties: the value property would return what the test
    // has just typed, while the attribute tells what the markup of the field was built with.
    const QVariantList field
        = report
              ->js(QStringLiteral(
                  "(f => [f.getAttribute('autofocus') || '', f.getAttribute('value') || '',"
                  " document.activeElement === f])(document.getElementById('goToPage'))"))
              .toList();
    if (edited) {
        // The field shows the page that was reached, not the input: "10" after 42 and "1" after 0.
        QCOMPARE(field, (QVariantList {QStringLiteral("autofocus"), currentPage, true}));
    } else {
        QCOMPARE(field.at(0).toString(), QString());
    }
}

/// A page that keeps the worker busy dims the rows at once and shows the progress cursor after a
/// moment; the cursor returns when the page is shown.
void TestPageScript::busyPageShowsProgressCursor()
{
    ReportView *report = pagerView(1000);
    QVERIFY(report);
    // Starts from a finished page, so that no earlier request is still changing the busy state.
    QVERIFY(report->changePage(QStringLiteral("updateDataTable(0)")));
    // The busy state is set and read within one script. No timer can run in between, so the cursor
    // must still be the default one while the rows are already dimmed.
    QCOMPARE(report
                 ->js(QStringLiteral("setBusy(true); [displayBody().style.opacity,"
                                     " document.documentElement.style.cursor].join()"))
                 .toString(),
             QStringLiteral("0.5,default"));
    // The cursor changes from a timer, hence the polling.
    QTRY_COMPARE(report->js(QStringLiteral("document.documentElement.style.cursor")).toString(),
                 QStringLiteral("progress"));
    // Ending the busy state takes effect within the same script, without a delay as at its start.
    QCOMPARE(report
                 ->js(QStringLiteral("setBusy(false); [displayBody().style.opacity,"
                                     " document.documentElement.style.cursor].join()"))
                 .toString(),
             QStringLiteral("1,default"));
}

// ---- Moving devices and ordering tables ----------------------------------------------------

void TestPageScript::moveDevice_data()
{
    // Written into the script as it stands, so the same column can supply a number or, with its
    // own quotes, a string.
    QTest::addColumn<QString>("device");
    // Counted from 0 among the remaining devices: device 1 at position 2 goes behind the other two
    // and gives 2,3,1.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("order");

    QTest::newRow("device 3 to the front") << "3" << 0 << "3,1,2";
    QTest::newRow("device 1 to the end") << "1" << 2 << "2,3,1";
    // The device is named by a string here, as the deviceId attribute holds it, and has to be
    // found just like the number.
    QTest::newRow("device given as text") << "'2'" << 0 << "2,1,3";
    QTest::newRow("device 1 stays first") << "1" << 0 << "1,2,3";
    QTest::newRow("device 2 between 1 and 3") << "2" << 1 << "1,2,3";
    /// Guards against losing the cells of a device moved past the end.
    QTest::newRow("position past the end appends") << "1" << 9 << "2,3,1";
}

void TestPageScript::moveDevice()
{
    QFETCH(QString, device);
    QFETCH(int, position);
    QFETCH(QString, order);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    report.js(applyOptionsScript());
    QVERIFY(report.waitUntilIdle());
    // Moving only reorders cells, so the number of cells with a device must be the same
    // afterwards; a lost or doubled cell would change it.
    const int cellsBefore
        = report.js(QStringLiteral("document.querySelectorAll('[deviceId]').length")).toInt();

    // The call returns the markup of the whole page after the move; it is checked for its
    // beginning and for the assessment table.
    const QString html
        = report.js(QStringLiteral("moveDeviceTo(%1, %2)").arg(device).arg(position)).toString();
    QVERIFY(html.startsWith(QLatin1String("<html")));
    QVERIFY(html.contains(QLatin1String("id=\"assessment\"")));

    const QStringList rows = report.js(deviceOrderScript).toStringList();
    // Header rows and body rows of all four tables; rows where device 3 has no values list 1,2.
    QVERIFY(rows.size() > 20);
    for (const QString &row : rows) {
        QString expected = order;
        // One comma means two devices, so this row has nothing for device 3. The expected order is
        // then reduced to devices 1 and 2: "3,1,2" becomes "1,2" and "2,3,1" becomes "2,1".
        if (row.count(QLatin1Char(',')) == 1)
            expected = QStringList(order.split(QLatin1Char(',')))
                           .filter(QRegularExpression(QStringLiteral("^[12]$")))
                           .join(QLatin1Char(','));
        QCOMPARE(row, expected);
    }
    QCOMPARE(report.js(QStringLiteral("document.querySelectorAll('[deviceId]').length")).toInt(),
             cellsBefore);
}

void TestPageScript::tableOrder_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("tables");
    // Class names of the entries in the table of contents. The entry "top" belongs to no table and
    // stays in front in every order.
    QTest::addColumn<QString>("contents");

    QTest::newRow("default order")
        << "{headData: 0, configuration: 1, data: 2, screenshots: 3, assessment: 4}"
        << "headData,configuration,data,screenshots,assessment"
        << "top,headData,configuration,data,screenshots,assessment";
    QTest::newRow("reversed order")
        << "{headData: 4, configuration: 3, data: 2, screenshots: 1, assessment: 0}"
        << "assessment,screenshots,data,configuration,headData"
        << "top,assessment,screenshots,data,configuration,headData";
    // Equal numbers are allowed: the three tables with 0 come first, then the two with 1, each
    // group in the order of the default list.
    QTest::newRow("ties keep the list order")
        << "{headData: 1, configuration: 1, data: 0, screenshots: 0, assessment: 0}"
        << "data,screenshots,assessment,headData,configuration"
        << "top,data,screenshots,assessment,headData,configuration";
    QTest::newRow("missing entries count as 0")
        << "{headData: 2, configuration: 1}"
        << "data,screenshots,assessment,configuration,headData"
        << "top,data,screenshots,assessment,configuration,headData";
}

void TestPageScript::tableOrder()
{
    QFETCH(QString, order);
    QFETCH(QString, tables);
    QFETCH(QString, contents);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    // Reordering twice must give the same result as once.
    report.js(applyOptionsScript(QStringLiteral("{order: {headData: 4, data: 0}}")));
    report.js(applyOptionsScript(QStringLiteral("{order: %1}").arg(order)));

    // The order in the document itself; the comparison after it sorts the same tables by their
    // position on screen, which a style could change independently.
    QCOMPARE(
        report
            .js(QStringLiteral(
                "Array.from(document.querySelectorAll('#body > table')).map(t => t.id).join()"))
            .toString(),
        tables);
    // On screen the tables follow the same order.
    QCOMPARE(
        report
            .js(QStringLiteral(
                "Array.from(document.querySelectorAll('#body > table'))"
                ".sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)"
                ".map(t => t.id).join()"))
            .toString(),
        tables);
    // The contents are compared by position on screen only, so the check holds however the page
    // arranges the entries.
    QCOMPARE(
        report
            .js(QStringLiteral(
                "Array.from(document.querySelectorAll('#toc > p'))"
                ".sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)"
                ".map(p => p.className).join()"))
            .toString(),
        contents);
}

void TestPageScript::sectionVisibility_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("className");

    QTest::newRow("general information") << "showHeadData"
                                         << "headData";
    QTest::newRow("configuration") << "showConfig"
                                   << "configuration";
    QTest::newRow("measured values") << "showData"
                                     << "data";
    QTest::newRow("screenshots") << "showScreenshots"
                                 << "screenshots";
    QTest::newRow("assessment") << "showAssessments"
                                << "assessment";
    QTest::newRow("time diagrams") << "showTimeDiagrams"
                                   << "timeDiagrams";
    QTest::newRow("Q(V) diagrams") << "showQVDiagrams"
                                   << "qvDiagrams";
    QTest::newRow("pass/fail") << "showPassFailAssessments"
                               << "passFailAssessment";
    QTest::newRow("inception/extinction") << "showIncExtAssessments"
                                          << "incExtAssessment";
    QTest::newRow("IEC compliance") << "showIecCompliance"
                                    << "iecCompliance";
    QTest::newRow("IEEE compliance") << "showIeeeCompliance"
                                     << "ieeeCompliance";
}

void TestPageScript::sectionVisibility()
{
    QFETCH(QString, key);
    QFETCH(QString, className);

    ReportView *report = sharedView();
    QVERIFY(report);
    // Gives one digit per element of the class, 0 for hidden by its own style and 1 for anything
    // else. Three hidden elements read "000".
    const QString shown = QStringLiteral("Array.from(document.getElementsByClassName(%1))"
                                         ".map(e => e.style.display === 'none' ? 0 : 1).join('')")
                              .arg(jsString(className));
    // Both states are read before anything is checked, so the shared page has its default options
    // back even when a check fails.
    report->js(applyOptionsScript(QStringLiteral("{%1: false}").arg(key)));
    const QString hidden = report->js(shown).toString();
    report->js(applyOptionsScript());
    const QString visible = report->js(shown).toString();

    // An empty text would mean that no element has this class, and the two comparisons below would
    // then hold for nothing.
    QVERIFY(!hidden.isEmpty());
    QCOMPARE(hidden, QString(hidden.size(), QLatin1Char('0')));
    QCOMPARE(visible, QString(visible.size(), QLatin1Char('1')));
}

void TestPageScript::logoAndPadding()
{
    ReportView *report = sharedView();
    QVERIFY(report);
    // Lengths given as '0' come back from the style as "0px", which is why the expected values
    // differ from the options here.
    report->js(applyOptionsScript(QStringLiteral(
        "{logoUrl: 'report:///ARVENKO/Themes/images/info.svg', logoWidth: '12.5%', logoTop: '50%',"
        " logoLeft: '0', logoRight: 'auto', logoBottom: 'auto', logoTransform: 'translateY(-50%)',"
        " paddingTop: '0', paddingLeft: '13.75%'}")));
    const QVariantList logo
        = report
              ->js(QStringLiteral("(l => [l.src, l.style.width, l.style.top, l.style.left, "
                                  "l.style.right, l.style.bottom,"
                                  " l.style.transform])(document.getElementById('logo'))"))
              .toList();
    // The bottom and right padding are not among the options set above; they are expected at 0px,
    // as in the defaults.
    const QVariantList padding
        = report
              ->js(QStringLiteral("(b => [b.style.paddingTop, b.style.paddingBottom, "
                                  "b.style.paddingLeft, b.style.paddingRight])"
                                  "(document.getElementById('body'))"))
              .toList();
    // Back to the defaults before the first comparison, which leaves the test function when it
    // fails.
    report->js(applyOptionsScript());

    QCOMPARE(logo,
             (QVariantList {QStringLiteral("report:///ARVENKO/Themes/images/info.svg"),
                            QStringLiteral("12.5%"), QStringLiteral("50%"), QStringLiteral("0px"),
                            QStringLiteral("auto"), QStringLiteral("auto"),
                            QStringLiteral("translateY(-50%)")}));
    QCOMPARE(padding,
             (QVariantList {QStringLiteral("0px"), QStringLiteral("0px"), QStringLiteral("13.75%"),
                            QStringLiteral("0px")}));
    // The default logo of the theme is served and decodes.
    QVERIFY(TestUtils::waitForJavaScript(
        report->view(),
        QStringLiteral("document.getElementById('logo').complete && "
                       "document.getElementById('logo').naturalWidth > 0")));
}

void TestPageScript::printFontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("8 pt") << 8;
    QTest::newRow("14 pt") << 14;
}

void TestPageScript::printFontSize()
{
    QFETCH(int, size);
    ReportView *report = sharedView();
    QVERIFY(report);
    report->js(applyOptionsScript(QStringLiteral("{printFontSize: %1}").arg(size)));
    // Searches every style sheet for media rules (type 4) that apply to print, and in them for the
    // rule of the body. Sheets without one are dropped. A second matching rule would add another
    // size after a comma, so the comparison also requires that there is exactly one.
    const QString printRule = QStringLiteral(R"(
        Array.from(document.styleSheets).map(sheet => Array.from(sheet.cssRules)
            .filter(r => r.type === 4 && r.conditionText === "print")
            .map(r => Array.from(r.cssRules).filter(i => i.selectorText === "body")
                           .map(i => i.style.fontSize).join()).join()).filter(t => t).join())");
    const QString rule = report->js(printRule).toString();
    report->js(applyOptionsScript());
    QCOMPARE(rule, QStringLiteral("%1pt").arg(size));
    // The default size must replace the earlier one in the rule; the shared page would otherwise
    // print the following tests with it.
    QCOMPARE(report->js(printRule).toString(), QStringLiteral("10pt"));
}

void TestPageScript::generatedHtmlOnRequest()
{
    ReportView *report = sharedView();
    QVERIFY(report);
    // Without the request the script returns nothing. The markup of a whole report is built only
    // when updateGeneratedHtml asks for it.
    QCOMPARE(report->js(applyOptionsScript()).toString(), QString());
    const QString html
        = report->js(applyOptionsScript(QStringLiteral("{updateGeneratedHtml: true}"))).toString();
    report->js(applyOptionsScript());
    QVERIFY(html.startsWith(QLatin1String("<html")));
    QVERIFY(html.endsWith(QLatin1String("</html>")));
    // The table has to be in the markup as an element with its id and class, in the order the
    // serialiser writes them.
    QVERIFY(html.contains(QLatin1String("<table id=\"data\" class=\"data\"")));
}

// ---- Number texts ----------------------------------------------------------------------------

void TestPageScript::prettyPrint_data()
{
    QTest::addColumn<QString>("value"); // a JavaScript expression
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("decimalPoint"); // empty: the default
    QTest::addColumn<QString>("expected");

    // Four significant digits and a prefix in steps of a thousand: 1.234567e-12 becomes 1.235 with
    // the prefix p.
    QTest::newRow("pico coulomb") << "1.234567e-12"
                                  << "C"
                                  << ""
                                  << "1.235&#xA0;pC";
    // Rounding to four digits turns 999.96 into 1000. The prefix was chosen before that, so the
    // result is 1000 V and not 1 kV.
    QTest::newRow("carry stays in the prefix") << "999.96"
                                               << "V"
                                               << ""
                                               << "1000&#xA0;V";
    // -0.00042 is -420 * 10^-6. Trailing zeros after the point are dropped, and the prefix is the
    // micro sign U+00B5, not the Greek letter that looks the same.
    QTest::newRow("negative micro volt") << "-0.00042"
                                         << "V"
                                         << "" << QStringLiteral("-420&#xA0;\u00B5V");
    QTest::newRow("negative micro volt, comma") << "-0.00042"
                                                << "V"
                                                << "," << QStringLiteral("-420&#xA0;\u00B5V");
    QTest::newRow("mega hertz") << "12345678"
                                << "Hz"
                                << ""
                                << "12.35&#xA0;MHz";
    QTest::newRow("kilo volt, comma") << "12345.6"
                                      << "V"
                                      << ","
                                      << "12,35&#xA0;kV";
    QTest::newRow("whole number") << "50"
                                  << "Hz"
                                  << ""
                                  << "50&#xA0;Hz";
    // 1.23449 m stays just below the half of the last digit and is rounded down to 1.234; rounding
    // first to 1.2345 and then again would give 1.235.
    QTest::newRow("rounding to four digits") << "0.00123449"
                                             << "C"
                                             << ""
                                             << "1.234&#xA0;mC";
    // Zero has no magnitude to choose a prefix from and is written without one.
    QTest::newRow("zero") << "0"
                          << "V"
                          << ""
                          << "0&#xA0;V";
    // An options file sets the decimal point: it reaches the markup as text.
    QTest::newRow("markup as decimal point") << "1.5"
                                             << "V"
                                             << "<img src=x onerror=alert(1)>"
                                             << "1&lt;img src=x onerror=alert(1)&gt;5&#xA0;V";
    // A missing number has neither a unit nor a prefix, unlike the infinite values below, which
    // keep the unit.
    QTest::newRow("not a number") << "NaN"
                                  << "C"
                                  << ""
                                  << "N/A";
    QTest::newRow("absent value") << "undefined"
                                  << "C"
                                  << ""
                                  << "N/A";
    QTest::newRow("positive infinity") << "Infinity"
                                       << "V"
                                       << ""
                                       << "&#x221E;&#xA0;V";
    QTest::newRow("negative infinity") << "-Infinity"
                                       << "V"
                                       << ""
                                       << "-&#xA0;&#x221E;&#xA0;V";
}

void TestPageScript::prettyPrint()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, expected);

    ReportView *report = sharedView();
    QVERIFY(report);
    // The third argument is left out, not passed as an empty text, so that the default decimal
    // point of the script is used.
    const QString script = decimalPoint.isEmpty()
        ? QStringLiteral("prettyPrint(%1, %2)").arg(value, jsString(unit))
        : QStringLiteral("prettyPrint(%1, %2, %3)")
              .arg(value, jsString(unit), jsString(decimalPoint));
    QCOMPARE(report->js(script).toString(), expected);
}

void TestPageScript::prettyPrintAgreesWithCoreFormatter_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("quantity");

    QTest::newRow("pico coulomb") << 1.234567e-12 << "Charge";
    QTest::newRow("carry stays in the prefix") << 999.96 << "Voltage";
    QTest::newRow("negative micro volt") << -0.00042 << "Voltage";
    QTest::newRow("mega hertz") << 12345678.0 << "Frequency";
    QTest::newRow("kilo volt") << 12345.6 << "Voltage";
    // Below one picocoulomb the next smaller prefix applies: 8.0e-13 is 800 * 10^-15.
    QTest::newRow("femto coulomb") << 8.0e-13 << "Charge";
    QTest::newRow("whole number") << 50.0 << "Frequency";
    QTest::newRow("zero") << 0.0 << "Voltage";
    QTest::newRow("not a number") << qQNaN() << "Charge";
}

void TestPageScript::prettyPrintAgreesWithCoreFormatter()
{
    QFETCH(double, value);
    QFETCH(QString, quantity);

    using namespace korvane::utilities;
    // The quantity supplies the unit for both sides: the formatter gets it as part of the
    // quantity, the script as a text from q.unit().
    const korvane::variables::Quantity q = korvane::variables::quantities::byName(quantity);
    QVERIFY(q.isValid());
    // The C locale fixes the decimal point whatever the system's settings are, and the last
    // argument gives the formatter the same reference between number and unit that the script
    // writes.
    const ValueFormatter formatter(FormatterOption::NoOption, QLocale::c(), q, 4, 3, 65536, 65536,
                                   QString(), QStringLiteral("&#xA0;"));

    ReportView *report = sharedView();
    QVERIFY(report);
    // Seventeen significant digits are enough to restore any double exactly, so both sides round
    // the same number. NaN is written by hand, since QString::number() gives "nan", which
    // JavaScript does not know.
    const QString valueText
        = std::isnan(value) ? QStringLiteral("NaN") : QString::number(value, 'g', 17);
    QCOMPARE(report->js(QStringLiteral("prettyPrint(%1, %2)").arg(valueText, jsString(q.unit())))
                 .toString(),
             formatter.formatDouble(value));
}

void TestPageScript::prettyPrintTime_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("expected");

    // 3725.04 s is 3600 + 2 * 60 + 5.04. Seconds are rounded to tenths, 5.0 here, and a zero tenth
    // is not written.
    QTest::newRow("hours, minutes, seconds") << "3725.04"
                                             << "."
                                             << "1&#xA0;h 2&#xA0;min 5&#xA0;s";
    // Parts that are zero are left out when a larger one is present, so neither minutes nor
    // seconds follow the hour.
    QTest::newRow("whole hour") << "3600"
                                << "."
                                << "1&#xA0;h";
    QTest::newRow("minutes and seconds") << "90"
                                         << "."
                                         << "1&#xA0;min 30&#xA0;s";
    // The half is rounded up: 12.25 gives 12,3.
    QTest::newRow("tenths with comma") << "12.25"
                                       << ","
                                       << "12,3&#xA0;s";
    QTest::newRow("markup as decimal point") << "1.5"
                                             << "<b>"
                                             << "1&lt;b&gt;5&#xA0;s";
    // The minutes are split off before rounding: 119.96 leaves 59.96 s, which becomes 60 and is
    // not carried into the minutes.
    QTest::newRow("seconds rounded after minutes") << "119.96"
                                                   << "."
                                                   << "1&#xA0;min 60&#xA0;s";
    QTest::newRow("zero") << "0"
                          << "."
                          << "0&#xA0;s";
    // Unlike an exact zero, which gives "0 s", a value that only rounds to zero tenths gives an
    // empty text.
    QTest::newRow("rounds to nothing") << "0.04"
                                       << "."
                                       << "";
    QTest::newRow("not a number") << "NaN"
                                  << "."
                                  << "N/A";
    // No unit follows here, in contrast to prettyPrint(), which keeps it after the infinity sign.
    QTest::newRow("positive infinity") << "Infinity"
                                       << "."
                                       << "&#x221E;";
    QTest::newRow("negative infinity") << "-Infinity"
                                       << "."
                                       << "-&#xA0;&#x221E;";
}

void TestPageScript::prettyPrintTime()
{
    QFETCH(QString, value);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, expected);

    ReportView *report = sharedView();
    QVERIFY(report);
    QCOMPARE(
        report->js(QStringLiteral("prettyPrintTime(%1, %2)").arg(value, jsString(decimalPoint)))
            .toString(),
        expected);
}

void TestPageScript::cellTextsMatchTheirMarkup_data()
{
    QTest::addColumn<QString>("value"); // a JavaScript expression
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<bool>("plain"); // whether the text can be told from the markup

    QTest::newRow("value and unit") << "1.234567e-12"
                                    << "C"
                                    << "." << true;
    QTest::newRow("comma") << "12345.6"
                           << "V"
                           << "," << true;
    QTest::newRow("not a number") << "NaN"
                                  << "V"
                                  << "." << true;
    QTest::newRow("zero") << "0"
                          << "Hz"
                          << "." << true;
    QTest::newRow("no unit") << "42"
                             << ""
                             << "." << true;
    QTest::newRow("negative infinity") << "-Infinity"
                                       << "V"
                                       << "." << true;
    // The decimal point contains elements and a character reference. All of it has to arrive as
    // visible characters, not as a bold element.
    QTest::newRow("markup as decimal point") << "1.5"
                                             << "V"
                                             << "<b>&amp;</b>" << true;
    QTest::newRow("reference as decimal point") << "1.5"
                                                << "V"
                                                << "&#xA0;" << true;
    // A parser turns a raw carriage return in markup into a line feed, so the text cannot be told
    // from the markup. markupText() must then return undefined.
    QTest::newRow("carriage return as decimal point") << "1.5"
                                                      << "V"
                                                      << "\r" << false;
}

/// A cell given its text in place holds what its markup gives, whatever it held before.
void TestPageScript::cellTextsMatchTheirMarkup()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, decimalPoint);
    QFETCH(bool, plain);

    ReportView *report = sharedView();
    QVERIFY(report);
    // Compares two ways to the same cell. One parses the markup; the other puts the text of
    // markupText() into a cell with setCellText(). In that text U+0000 stands for the break
    // opportunity wbr. The six earlier contents cover an empty cell, a plain text, values with and
    // without a unit or number, and a foreign element. The three arguments are inserted by a
    // single arg() call, so a percent sign in one of them is not taken for a marker.
    const QString script = QStringLiteral(R"JS(
        (function (markup) {
            const made = html => {
                const div = document.createElementNS("http://www.w3.org/1999/xhtml", "div");
                div.innerHTML = html;
                return div;
            };
            const text = markupText(markup);
            if (text === undefined)
                return ["no text"];
            const parsed = made(markup);
            const read = Array.from(parsed.childNodes)
                    .map(n => n.nodeType === Node.TEXT_NODE ? n.nodeValue : "<" + n.localName + ">")
                    .join("");
            const results = [read === text.replace("\u0000", "<wbr>") ? "same text" : read];
            for (const before of ["", "N/A", "1<wbr/>&#xA0;V", "<wbr/>&#xA0;V", "2<wbr/>",
                                  "<b>1</b>"]) {
                const cell = made(before);
                setCellText(cell, text);
                results.push(cell.outerHTML === parsed.outerHTML ? "same cell" : cell.outerHTML);
            }
            return results;
        })(valueCellText(%1, %2, %3)))JS")
                               .arg(value, jsString(unit), jsString(decimalPoint));
    const QStringList results = report->js(script).toStringList();
    if (!plain) {
        QCOMPARE(results, QStringList {QStringLiteral("no text")});
        return;
    }
    // One entry for the text and one for each of the six earlier contents; a cell that differs
    // shows its own markup in the list, which names the failing case.
    QStringList expected = {QStringLiteral("same text")};
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("same cell");
    QCOMPARE(results, expected);
}

void TestPageScript::screenRowTexts_data()
{
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("cell"); // selector inside the first screen row
    QTest::addColumn<QString>("text");

    QTest::newRow("time") << "."
                          << "td:first-child" << QStringLiteral("+\u00A00\u00A0s");
    QTest::newRow("apparent charge")
        << "."
        << "td.apparentCharge[deviceId='1']" << QStringLiteral("1.235\u00A0pC");
    QTest::newRow("rms voltage") << "."
                                 << "td.rmsVoltage[deviceId='1']" << QStringLiteral("1000\u00A0V");
    QTest::newRow("dc voltage") << "."
                                << "td.dcVoltage[deviceId='1']"
                                << QStringLiteral("-420\u00A0\u00B5V");
    QTest::newRow("frequency with comma")
        << ","
        << "td.fV[deviceId='2']" << QStringLiteral("50,02\u00A0Hz");
    // textContent also reads cells that are not shown, so the text can be checked even where peak
    // charge takes the place of this cell.
    QTest::newRow("absent value") << "."
                                  << "td.apparentCharge[deviceId='2']" << QStringLiteral("N/A");
}

void TestPageScript::screenRowTexts()
{
    QFETCH(QString, decimalPoint);
    QFETCH(QString, cell);
    QFETCH(QString, text);

    ReportView *report = sharedView();
    QVERIFY(report);
    report->js(
        applyOptionsScript(QStringLiteral("{decimalPoint: %1}").arg(jsString(decimalPoint))));
    // The rows already shown keep their texts; the first page is requested again to have it built
    // with the new decimal point.
    QVERIFY(report->changePage(QStringLiteral("updateDataTable(0)")));
    const QString selector = QStringLiteral("tbody.dataValuesDisplay tr:first-child ") + cell;
    QCOMPARE(
        report->js(QStringLiteral("document.querySelector(%1).textContent").arg(jsString(selector)))
            .toString(),
        text);
    // Row 3 has no values of device 3: one empty cell across its four columns.
    QCOMPARE(
        report
            ->js(QStringLiteral("(c => [c.colSpan, c.textContent])(document.querySelector("
                                "'tbody.dataValuesDisplay tr:nth-child(4) td[deviceId=\"3\"]'))"))
            .toList(),
        (QVariantList {4, QString()}));
    // The comma must not remain on the shared page, whose other tests expect a point.
    report->js(applyOptionsScript());
}

// ---- Diagrams ---------------------------------------------------------------------------------

void TestPageScript::diagramReplacement_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("device");

    QTest::newRow("time diagram") << "updateTimeDiagram"
                                  << "timeDia" << 2;
    QTest::newRow("Q(V) diagram") << "updateQvDiagram"
                                  << "qvDia" << 1;
}

void TestPageScript::diagramReplacement()
{
    QFETCH(QString, function);
    QFETCH(QString, kind);
    QFETCH(int, device);

    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    report.js(applyOptionsScript());

    // Two tick labels that overlap: the later one wins.
    const QString svg
        = QStringLiteral(
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -20 645 455\" "
              "preserveAspectRatio=\"xMidYMid meet\" class=\"dia %1\" deviceId=\"%2\">"
              "<g transform=\"translate(0 400) scale(1 -1)\" >"
              "<line x1=\"0\" y1=\"0\" x2=\"510\" y2=\"0\" stroke=\"black\" "
              "stroke-width=\"0.3ex\"/>"
              "<text id=\"earlier\" class=\"diaLabel timeLabel\" text-anchor=\"middle\" "
              "transform=\"scale(1 -1)\" y=\"1.5em\" x=\"125\">10&#xA0;min</text>"
              "<text id=\"later\" class=\"diaLabel timeLabel\" text-anchor=\"middle\" "
              "transform=\"scale(1 -1)\" y=\"1.5em\" x=\"135\">11&#xA0;min</text>"
              "<polyline id=\"replacedCurve\" points=\"0,0 250,200 500,100 \" fill=\"none\" "
              "stroke=\"blue\" stroke-width=\"0.1ex\"/></g></svg>")
              .arg(kind)
              .arg(device);
    // The number of diagrams of this kind must stay the same: the new one takes the place of the
    // old one and is not added to it.
    const int before
        = report.js(QStringLiteral("document.querySelectorAll('svg.%1').length").arg(kind)).toInt();
    // The second arg() call also searches the text inserted by the first, so the diagram must
    // contain no percent sign followed by a digit at this point.
    report.js(QStringLiteral("%1(%2, %3)").arg(function, jsString(svg)).arg(device));

    QCOMPARE(
        report.js(QStringLiteral("document.querySelectorAll('svg.%1').length").arg(kind)).toInt(),
        before);
    // Looks the diagram up by its kind and device, which the new element carries in its own
    // attributes; a replacement put in the place of another device would not be found here.
    const QString replaced
        = QStringLiteral("document.querySelector('svg.%1[deviceId=\"%2\"]')").arg(kind).arg(device);
    QVERIFY(
        report.js(replaced + QStringLiteral(".querySelector('#replacedCurve') !== null")).toBool());
    QCOMPARE(
        report.js(QStringLiteral("document.querySelectorAll('#replacedCurve').length")).toInt(), 1);
    QCOMPARE(report
                 .js(QStringLiteral("[document.getElementById('earlier').style.display,"
                                    " document.getElementById('later').style.display].join()"))
                 .toString(),
             QStringLiteral("none,initial"));
    // The view box was fitted to the new content.
    const QStringList viewBox = report.js(replaced + QStringLiteral(".getAttribute('viewBox')"))
                                    .toString()
                                    .split(QLatin1Char(' '));
    // Four numbers: left, top, width and height.
    QCOMPARE(viewBox.size(), 4);
    QVERIFY(viewBox
            != QStringList({QStringLiteral("-70"), QStringLiteral("-20"), QStringLiteral("645"),
                            QStringLiteral("455")}));
    // The horizontal axis of the new diagram is 510 units long, so a fitted view box narrower than
    // 500 would cut it off.
    QVERIFY(viewBox.at(2).toDouble() > 500);
}

/// An empty replacement text removed the diagram element, so later updates had nothing to replace.
void TestPageScript::emptyDiagramKeepsItsPlace()
{
    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    report.js(applyOptionsScript());

    // An expression, not a result: it is evaluated anew in each script and so finds whichever
    // element has the place at that time.
    const QString diagram = QStringLiteral("document.querySelector('svg.qvDia[deviceId=\"1\"]')");
    report.js(QStringLiteral("updateQvDiagram('', 1)"));
    QVERIFY(report.js(diagram + QStringLiteral(" !== null")).toBool());
    // The place is kept by an svg element that still has its class and device but no content;
    // these attributes are what the next update finds it by.
    QCOMPARE(report.js(diagram + QStringLiteral(".childElementCount")).toInt(), 0);

    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" class=\"dia qvDia\" "
        "deviceId=\"1\"><polyline id=\"laterCurve\" points=\"0,0 5,5\"/></svg>");
    // The second update is the actual test, since it needs the element left behind by the empty
    // one.
    report.js(QStringLiteral("updateQvDiagram(%1, 1)").arg(jsString(svg)));
    QVERIFY(report.js(diagram + QStringLiteral(".querySelector('#laterCurve') !== null")).toBool());
}

/// Guards against long unbroken texts widening the page: a 200,000-character word made the
/// screen page millions of pixels wide, and a long file name ran off the error box.
void TestPageScript::longUnbrokenTextsBreak()
{
    ReportView report;
    // The page is built with the error box, which the last check measures.
    QByteArray page = reportPage(20, true);
    // Both replacements rely on the exact text of the fixture: replace() changes nothing if it
    // does not find it, and the height checks below would then fail.
    page.replace("<td>Nordgrid Utilities</td>", "<td>" + QByteArray(200000, 'W') + "</td>");
    page.replace("transformer-test.kvxml", QByteArray(400, 'f') + ".kvxml");
    QVERIFY(report.loadReport(page));
    report.js(applyOptionsScript());
    // The page must not be scrollable sideways. One pixel is allowed for rounding, and the message
    // gives the width actually reached.
    QVERIFY2(
        report
            .js(QStringLiteral("document.documentElement.scrollWidth "
                               "<= document.documentElement.clientWidth + 1"))
            .toBool(),
        qPrintable(report.js(QStringLiteral("document.documentElement.scrollWidth")).toString()));
    // The value wraps onto many lines, and the file name inside the problem box.
    QVERIFY(report
                .js(QStringLiteral("document.querySelector('#head_customer td').offsetHeight "
                                   "> 100"))
                .toBool());
    // The width shows that nothing runs out of the box, the height that the name was wrapped and
    // not cut off.
    QVERIFY(report
                .js(QStringLiteral("(e => e.scrollWidth <= e.clientWidth + 1 && e.offsetHeight "
                                   "> 100)(document.querySelector('.errorMessage'))"))
                .toBool());
}

void TestPageScript::diagramLabelsFitTheDiagram()
{
    ReportView *report = sharedView();
    QVERIFY(report);
    // Runs the adjustment again on labels already adjusted by the options; the result has to fit
    // as well.
    report->js(QStringLiteral("adjustDiagramLabels()"));
    // Every shown label lies inside its diagram; the axis captions lie beside the tick labels.
    const QVariantList problems = report
                                      ->js(QStringLiteral(R"(
        Array.from(document.querySelectorAll("svg.dia")).map(svg => {
            const box = svg.getBoundingClientRect();
            const shown = Array.from(svg.querySelectorAll(".diaLabel"))
                               .filter(l => l.style.display !== "none");
            const rect = l => l.getBoundingClientRect();
            const outside = shown.filter(l => rect(l).left < box.left - 1 || rect(l).right > box.right + 1
                                         || rect(l).top < box.top - 1 || rect(l).bottom > box.bottom + 1);
            const lefts = shown.filter(l => l.classList.contains("chargeLabel")).map(l => rect(l).left);
            const caption = svg.querySelector(".leftAxisLabel");
            const captionClear = !lefts.length || rect(caption).right <= Math.min(...lefts) + 0.5;
            return outside.length === 0 && captionClear ? "" : svg.getAttribute("class") + " "
                   + svg.getAttribute("deviceId") + ": " + outside.map(l => l.textContent).join("|");
        }).filter(p => p))"))
                                      .toList();
    // The script gives one line per diagram with a problem and nothing for the others: class,
    // device and the texts of the labels outside. One pixel of tolerance applies at the borders. A
    // line without label texts means that the caption of the left axis runs into the charge
    // labels.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QVariant(problems).toStringList().join(QLatin1Char('\n'))));
    // Makes sure that the list above is empty because the diagrams are in order and not because
    // none was found.
    QCOMPARE(report->js(QStringLiteral("document.querySelectorAll('svg.dia').length")).toInt(), 5);
}

void TestPageScript::diagramLabelsScaleWithDevices()
{
    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    // Returns two font sizes of the time diagram: first that of the tick labels, then that of the
    // caption of the left axis.
    const QString fontSize = QStringLiteral(
        "[parseFloat(getComputedStyle(document.querySelector('svg.timeDia .timeLabel')).fontSize),"
        " parseFloat(getComputedStyle(document.querySelector('svg.timeDia "
        ".leftAxisLabel')).fontSize)]");
    // Two of the three devices are hidden for the first measurement; the defaults show all three
    // for the second.
    report.js(applyOptionsScript(
        QStringLiteral("{perChannelSettings: {2: {visible: false}, 3: {visible: false}}}")));
    const QVariantList one = report.js(fontSize).toList();
    report.js(applyOptionsScript());
    const QVariantList three = report.js(fontSize).toList();
    QCOMPARE(one.size(), 2);
    // Zero would fulfil all the proportions below.
    QVERIFY(one.at(0).toDouble() > 0);
    // The size grows with the number of visible devices: 10 units with one device become 30 with
    // three. The caption follows in the same proportion and stays at 0.8 of the tick labels, 8 and
    // 24 in this example.
    QVERIFY(qAbs(three.at(0).toDouble() - 3 * one.at(0).toDouble()) < 0.01);
    QVERIFY(qAbs(three.at(1).toDouble() - 3 * one.at(1).toDouble()) < 0.01);
    QVERIFY(qAbs(one.at(1).toDouble() - 0.8 * one.at(0).toDouble()) < 0.01);
}

void TestPageScript::cutOffHeaderShowsWholeNameOnHover()
{
    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    report.js(applyOptionsScript());
    const QString header
        = QStringLiteral("document.querySelector('th.dataHeader[deviceId=\"3\"] .hoverable')");
    // The class is set by the page after measuring the header, so it is waited for. Only a name
    // that does not fit gets it, which the check of device 1 confirms.
    QVERIFY(TestUtils::waitForJavaScript(
        report.view(), header + QStringLiteral(".classList.contains('mayhover')")));
    QVERIFY(
        !report
             .js(QStringLiteral("document.querySelector('th.dataHeader[deviceId=\"1\"] .hoverable')"
                                ".classList.contains('mayhover')"))
             .toBool());
    QCOMPARE(report.js(QStringLiteral("getComputedStyle(%1).textOverflow").arg(header)).toString(),
             QStringLiteral("ellipsis"));

    report.js(header + QStringLiteral(".scrollIntoView({block: 'center'})"));
    // The rectangle read next is relative to the visible area and is correct only once scrolling
    // has ended.
    QVERIFY(TestUtils::waitForScrolledView(report.view()));
    // A point 10 pixels from the left edge and at half the height, rather than the middle, so that
    // it lies on the header even if the cell is narrow.
    const QVariantList centre
        = report
              .js(QStringLiteral(
                      "(r => [r.left + 10, r.top + r.height / 2])(%1.getBoundingClientRect())")
                      .arg(header))
              .toList();
    const QPoint point(centre.at(0).toInt(), centre.at(1).toInt());
    // Two moves, so that the pointer changes its position in any case, even if it was on the point
    // before.
    QTest::mouseMove(report.window(), point - QPoint(5, 0));
    QTest::mouseMove(report.window(), point);
    QVERIFY(TestUtils::waitForJavaScript(report.view(),
                                         header + QStringLiteral(".matches(':hover')"), 5000));
    // Under the pointer the header gets a background and lets its text overflow, and the element
    // has to be wide enough for the whole name, again with one pixel for rounding.
    const QVariantList hovered
        = report
              .js(QStringLiteral(
                      "(e => [getComputedStyle(e).backgroundColor, getComputedStyle(e).overflow,"
                      " e.scrollWidth <= e.clientWidth + 1])(%1)")
                      .arg(header))
              .toList();
    QCOMPARE(hovered,
             (QVariantList {QStringLiteral("rgba(27, 128, 228, 0.94)"), QStringLiteral("visible"),
                            true}));
}

void TestPageScript::jumpHighlightEnds()
{
    ReportView report;
    QVERIFY(report.loadReport(reportPage(20)));
    // Called directly, as a jump to the table would; no options are needed for it.
    report.js(QStringLiteral("window.goToTarget('data')"));
    QVERIFY(report
                .js(QStringLiteral(
                    "document.getElementById('data').classList.contains('highlight_anchor')"))
                .toBool());
    QCOMPARE(
        report
            .js(QStringLiteral(
                "getComputedStyle(document.querySelector('#data > caption > span')).animationName"))
            .toString(),
        QStringLiteral("highlight_inline_anchor"));
    // The space in front of the caption has an animation of its own, attached to the
    // pseudo-element, and is therefore queried separately.
    QCOMPARE(report
                 .js(QStringLiteral("getComputedStyle(document.querySelector('#data > caption > "
                                    "span'), '::before').animationName"))
                 .toString(),
             QStringLiteral("highlight_inline_anchor_spacing"));
    // The class has to go away by itself. If it stayed, a second jump to the same table could not
    // start the animation again.
    QVERIFY(TestUtils::waitForJavaScript(
        report.view(),
        QStringLiteral("!document.getElementById('data').classList.contains('highlight_anchor')"),
        6000));
}

// ---- Blank page, print and screenshots ---------------------------------------------------------

void TestPageScript::blankPage()
{
    ReportView report;
    QVERIFY(report.loadUrl(
        QUrl(QStringLiteral("report:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html"))));
    // Two conditions: the script has been run, and the logo has been decoded, before which its
    // natural width is 0.
    QVERIFY(TestUtils::waitForJavaScript(
        report.view(),
        QStringLiteral("typeof applyOptions === 'function' && "
                       "document.getElementById('logo').naturalWidth > 0")));
    // Serialises the page without its logo. The logo is removed from a copy, so the page itself is
    // not changed by looking at it.
    const QString rest
        = QStringLiteral("(() => { const c = document.documentElement.cloneNode(true);"
                         " c.querySelector('#logo').remove(); return c.outerHTML; })()");
    const QString before = report.js(rest).toString();

    QCOMPARE(report
                 .js(applyOptionsScript(
                     QStringLiteral("{logoUrl: 'report:///ARVENKO/Themes/images/info.svg', "
                                    "logoWidth: '20%', logoTop: '30px',"
                                    " logoRight: '40px', logoLeft: '7px', logoBottom: '3px', "
                                    "logoTransform: 'rotate(90deg)',"
                                    " paddingTop: '10%'}")))
                 .toString(),
             QString());
    // The padding set above must have no effect: everything but the logo is the same as before the
    // options.
    QCOMPARE(report.js(rest).toString(), before);

    // The logo is faded in by an animation; position and opacity are read only when that has
    // ended.
    QVERIFY(
        TestUtils::waitForOpaque(report.view(), QStringLiteral("document.getElementById('logo')")));
    // The computed values are read because an animation does not change the style attribute. The
    // options ask for 30px, 40px and 20 %, the expected 16px, 16px and 160px come from the
    // animation. A rotation by 90 degrees is a matrix of cosine and sine, and the cosine is not
    // exactly 0 in floating point, hence 6.12323e-17.
    const QVariantList logo
        = report
              .js(QStringLiteral("(l => { const s = getComputedStyle(l); return "
                                 "[l.getAttribute('src'), s.right, s.top, s.width,"
                                 " s.left, s.bottom, s.transform, s.opacity]; "
                                 "})(document.getElementById('logo'))"))
              .toList();
    // The animation keeps right, top and width; the other logo options apply.
    QCOMPARE(logo,
             (QVariantList {QStringLiteral("report:///ARVENKO/Themes/images/info.svg"),
                            QStringLiteral("16px"), QStringLiteral("16px"), QStringLiteral("160px"),
                            QStringLiteral("7px"), QStringLiteral("3px"),
                            QStringLiteral("matrix(6.12323e-17, 1, -1, 6.12323e-17, 0, 0)"),
                            QStringLiteral("1")}));

    // These options name no logo, so the default image is back in the markup in place of the one
    // set before.
    const QString html
        = report.js(applyOptionsScript(QStringLiteral("{updateGeneratedHtml: true}"))).toString();
    QVERIFY(html.startsWith(QLatin1String("<html")));
    QVERIFY(html.contains(
        QLatin1String("<img id=\"logo\" src=\"report:///ARVENKO/Themes/images/logo.svg\"")));
}

void TestPageScript::printShowsEveryRow()
{
    const int rows = 1000;
    ReportView report;
    // With the error box, whose printed text is looked for at the end.
    QVERIFY(report.loadReport(reportPage(rows, true)));
    report.js(applyOptionsScript());
    QVERIFY(report.waitUntilIdle());

    // On screen: one page of the table, no printed body, the error box and the pager.
    QCOMPARE(
        report.js(QStringLiteral("document.querySelector('tbody.dataValuesDisplay').rows.length"))
            .toInt(),
        100);
    QCOMPARE(
        report.js(QStringLiteral("document.querySelector('tbody.dataValuesPrint').rows.length"))
            .toInt(),
        rows);
    // The printed body is in the document all the time and only hidden on screen; printing does
    // not have to build it.
    QCOMPARE(report
                 .js(QStringLiteral(
                     "document.querySelector('tbody.dataValuesPrint').getClientRects().length"))
                 .toInt(),
             0);
    QVERIFY(report
                .js(QStringLiteral(
                    "document.querySelector('.errorMessage').getClientRects().length > 0"))
                .toBool());

    const QString pdf = artifactPath(QStringLiteral("report-1000-rows.pdf"));
    // A file of an earlier run would otherwise be read if printing wrote nothing.
    QFile::remove(pdf);
    // The view is used as a plain item here, so its signal and method are reached by name. The spy
    // is created before printing starts, and the name has to match the signal exactly or the spy
    // never receives anything.
    QSignalSpy printed(report.view(), SIGNAL(pdfPrintingFinished(QString, bool)));
    QVERIFY(QMetaObject::invokeMethod(report.view(), "printToPdf", Q_ARG(QString, pdf)));
    QVERIFY(printed.wait(120000));
    // The second argument tells whether the file was written; the signal also comes after a
    // failure.
    QVERIFY(printed.last().at(1).toBool());

    const QString text = normalisedPdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext gave no text");
    // The distinct row times found in the text. A set makes the search for each of the 1000 rows
    // cheap.
    QSet<QString> times;
    // Matches a plus sign followed by hours, minutes and seconds, any of which may be missing:
    // "+1h2min5s" gives "1h2min5s" without the sign.
    const QRegularExpression timeCell(QStringLiteral("\\+((?:\\d+h)?(?:\\d+min)?(?:\\d+s)?)"));
    for (auto it = timeCell.globalMatch(text); it.hasNext();)
        times.insert(it.next().captured(1));
    for (int i = 0; i < rows; ++i) {
        // The expected time is brought into the form of the extracted text: the references and
        // blanks are removed, so "1&#xA0;h 2&#xA0;min" becomes "1h2min".
        const QString expected
            = durationText(rowTime(i)).remove(QStringLiteral("&#xA0;")).remove(QLatin1Char(' '));
        QVERIFY2(times.contains(expected),
                 qPrintable(QStringLiteral("row %1 (%2) is missing").arg(i).arg(expected)));
    }
    // Texts of the controls, the links and the diagrams heading that must not appear on paper,
    // written without blanks like the extracted text.
    for (const char *absent :
         {"Showing1to", "Gotopage", "Previous", "<topofpage>", "Topofpage", "PD(t)/V(t)diagrams"})
        QVERIFY2(!text.contains(QLatin1String(absent)), absent);
    // The problems of reading the report are printed (on the first page, above the report).
    const int problems = text.indexOf(QLatin1String("Therewere"
                                                    "someproblems"));
    QVERIFY(problems >= 0);
    QVERIFY(text.contains(QLatin1String("transformer-test")));
    // Compares positions in the text. A missing title would give -1 and fail here as well, since
    // the problems were found at 0 or later.
    QVERIFY(problems < text.indexOf(QLatin1String("PDMeasurementReport")));
    QVERIFY(text.contains(QLatin1String("MeasuredValues")));
    QVERIFY(text.contains(QLatin1String("PDMeasurementReport")));
}

void TestPageScript::screenshots()
{
    ReportView report;
    QVERIFY(report.loadReport(reportPage(1000, true)));
    report.js(applyOptionsScript());
    QVERIFY(report.waitUntilIdle());
    // Until the logo is decoded, its natural width is 0 and a grab would lack it.
    QVERIFY(TestUtils::waitForJavaScript(
        report.view(), QStringLiteral("document.getElementById('logo').naturalWidth > 0")));

    // Runs the given script, waits until scrolling and the fading in of the logo have ended, then
    // saves what the view shows. Without these waits the image could show a position or a logo
    // halfway.
    const auto grab = [&](const QString &target, const QString &name) {
        report.js(target);
        QVERIFY(TestUtils::waitForScrolledView(report.view()));
        QVERIFY(TestUtils::waitForOpaque(report.view(),
                                         QStringLiteral("document.getElementById('logo')")));
        // The image is delivered later through ready(); the pointer has to be kept until it has
        // been read.
        QSharedPointer<QQuickItemGrabResult> result = report.view()->grabToImage();
        QVERIFY(result);
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        QVERIFY(ready.wait(10000));
        const QImage image = result->image();
        QVERIFY(!image.isNull());
        // Not a blank grab: the page shows the accent colour of the headers somewhere.
        bool accent = false;
        // Looks at every fourth pixel in both directions, which is enough for the areas of the
        // headers, and stops at the first match. The colour has to match exactly.
        for (int y = 0; y < image.height() && !accent; y += 4) {
            for (int x = 0; x < image.width() && !accent; x += 4)
                accent = image.pixelColor(x, y) == QColor(0x12, 0x57, 0x9b);
        }
        QVERIFY2(accent, qPrintable(name));
        QVERIFY(image.save(artifactPath(name)));
    };
    grab(QStringLiteral("window.scrollTo(0, 0)"), QStringLiteral("report-top.png"));
    grab(QStringLiteral("document.getElementById('configuration').scrollIntoView()"),
         QStringLiteral("report-configuration.png"));
    grab(QStringLiteral("document.getElementById('data').scrollIntoView()"),
         QStringLiteral("report-measured-values.png"));
    grab(QStringLiteral("document.getElementById('screenshots').scrollIntoView()"),
         QStringLiteral("report-screenshots.png"));
    grab(QStringLiteral("document.getElementById('assessment').scrollIntoView()"),
         QStringLiteral("report-assessment.png"));
    // Options and scrolling form one script, joined by the semicolon, since the lambda takes a
    // single script.
    grab(applyOptionsScript(
             QStringLiteral("{logoWidth: '45%', logoTop: '60px', logoRight: '120px'}"))
             + QStringLiteral("; window.scrollTo(0, 0)"),
         QStringLiteral("report-large-logo.png"));
    // The same view goes on with another page, so the wait for its logo is needed once more.
    QVERIFY(report.loadUrl(
        QUrl(QStringLiteral("report:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html"))));
    QVERIFY(TestUtils::waitForJavaScript(
        report.view(), QStringLiteral("document.getElementById('logo').naturalWidth > 0")));
    QVERIFY(
        TestUtils::waitForOpaque(report.view(), QStringLiteral("document.getElementById('logo')")));
    // An empty script: the page is grabbed as it stands, without scrolling.
    grab(QString(), QStringLiteral("blank-page.png"));
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestPageScript)
#include "tst_pagescript.moc"
