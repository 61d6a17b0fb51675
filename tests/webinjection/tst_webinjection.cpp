// Markup and script in every text of a report, on the page the real converter made of it and the
// real web engine shows: the texts read as text, no payload element exists and no payload runs,
// also after the page script has built the measured values and a diagram has been replaced.
#include "reportconverter.h"
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "testutils.h"
#include "threadpipedevice.h"
#include "translationmanager.h"
#include "warningguard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// \a text as a script string literal.
QString scriptString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

/// \a text escaped for the report file (the reader decodes it back).
QByteArray xmlText(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

/// The text of \a payload at \a place: every "MARK" replaced by the place's name.
QString textAt(const QString &payload, const char *place)
{
    return QString(payload).replace(QLatin1String("MARK"), QLatin1String(place));
}

/// A report with \a payload in every text it carries. The value names of the measured data are
/// element names, so they cannot hold markup: they carry the names of elements and handlers, and
/// a record key that the page script must not take for its own.
QByteArray reportWith(const QString &payload)
{
    const auto p = [&payload](const char *place) { return xmlText(textAt(payload, place)); };
    QByteArray xml = "<report><testInfo><operator>" + p("operator") + "</operator>";
    xml += "<customer>" + p("customer") + "</customer>";
    xml += "<orderNumber>" + p("order") + "</orderNumber>";
    xml += "<specimenNumberAndType>" + p("specimen") + "</specimenNumberAndType>";
    // No number: the page quotes the text in its list of errors.
    xml += "<testVoltage>" + p("voltage") + "</testVoltage>";
    xml += "<customInfo customLabel1=\"" + p("label") + "\"><customField1>" + p("field")
        + "</customField1></customInfo></testInfo>";
    xml += "<pdMeasurement reportingInterval=\"" + p("interval")
        + "\"><sensorList><device>"
          "<deviceId>1</deviceId><name>"
        + p("name") + "</name><serialNumber>" + p("serial") + "</serialNumber>";
    xml += "<deviceSettings deviceId=\"1\" timestamp=\"0\" pdFilterPreset=\"" + p("preset")
        + "\"><pdQuantity>Charge</pdQuantity></deviceSettings>";
    xml += "<deviceStatus deviceId=\"1\" iec60270ComplianceState=\"" + p("iec")
        + "\" ieeeC57113ComplianceState=\"" + p("ieee") + "\" passFailStatus1=\"" + p("pass")
        + "\"/></device></sensorList><assessmentThresholds passFailThreshold=\"1e-12\"/>";
    xml += "<measuredData timestamp=\"0\"><dataForDevice deviceId=\"1\"><basicData>"
           "<grossPDRate>1</grossPDRate><apparentCharge>2e-12</apparentCharge>"
           "<rmsVoltage>1000</rmsVoltage><onerror>1</onerror><script>2</script><img>3</img>"
           "<x-alert.1>4</x-alert.1><__proto__>5</__proto__><hasAnyRIV>6</hasAnyRIV>"
           "</basicData></dataForDevice></measuredData>";
    xml += "<measuredData timestamp=\"1\"><dataForDevice deviceId=\"1\"><basicData>"
           "<grossPDRate>1</grossPDRate><apparentCharge>3e-12</apparentCharge>"
           "<rmsVoltage>2000</rmsVoltage><onerror>1</onerror></basicData></dataForDevice>"
           "</measuredData>";
    xml += "<screenshots><screenshot timestamp=\"0\" deviceId=\"1\" type=\"" + p("type")
        + "\"><embeddedFile>iVBORw0KGgo=</embeddedFile></screenshot></screenshots>"
          "</pdMeasurement></report>";
    return xml;
}

/// The places whose text the page shows as it stands in the report. The filter preset and the
/// pass/fail status are read but not shown as they are.
const char *const shownPlaces[]
    = {"operator", "customer", "order",  "specimen", "voltage", "label", "field",
       "interval", "name",     "serial", "iec",      "ieee",    "type"};

/// What the page holds that a payload could change.
struct PageState
{
    bool settled = false; ///< every image loaded or failed
    QString title;
    QString pwned; ///< typeof window.pwned
    QString text; ///< the text of the body outside scripts and style sheets
    QVariantMap elementCounts; ///< local name -> count
    QStringList diagramParts; ///< local names of the elements inside diagrams
    QStringList handlers; ///< "element@attribute" of every on... attribute
    QStringList scriptUrls; ///< every href, src or action that starts with "javascript:"
    int payloadElements = -1; ///< elements that only a payload makes (the page's own section
                              ///< markers in the captions aside)
};

const char pageStateScript[] = R"JS((function () {
    const all = Array.from(document.querySelectorAll("*"));
    const counts = {};
    const handlers = [];
    const scriptUrls = [];
    const diagramParts = new Set();
    for (const element of all) {
        // What a diagram holds depends on the quantities it was drawn for.
        if (element.parentElement && element.parentElement.closest("svg.dia"))
            diagramParts.add(element.localName);
        else
            counts[element.localName] = (counts[element.localName] || 0) + 1;
        for (const attribute of Array.from(element.attributes)) {
            const name = attribute.name.toLowerCase();
            if (name.startsWith("on"))
                handlers.push(element.localName + "@" + name);
            if (/javascript:/i.test(attribute.value) && /(href|src|action)$/.test(name))
                scriptUrls.push(element.localName + "@" + name + "=" + attribute.value);
        }
    }
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
        acceptNode: node => node.parentElement.closest("script, style")
                ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT
    });
    let text = "";
    while (walker.nextNode())
        text += walker.currentNode.data;
    return {
        title: document.title,
        pwned: typeof window.pwned,
        text: text,
        counts: counts,
        handlers: handlers.sort(),
        diagramParts: Array.from(diagramParts).sort(),
        scriptUrls: scriptUrls,
        payloadElements: document.querySelectorAll(
            'img[src="x"], iframe, object, embed, [onerror], [onbegin], svg[onload], '
            + 'a[href]:not(.sectionMarker), caption > a.sectionMarker:not([href^="quillmere-section:"])')
            .length,
    };
})())JS";

/// A report file converted by the real converter into a pipe that the "report" scheme serves to
/// a web view of its own.
class ReportOnPage
{
public:
    ReportOnPage()
    {
        m_fixture.profile()->installUrlSchemeHandler(ReportSchemeHandler::schemeName(),
                                                     &m_schemeHandler);
    }

    ~ReportOnPage()
    {
        // The page goes before its profile and the scheme handler.
        delete m_fixture.view();
        m_fixture.profile()->removeUrlSchemeHandler(&m_schemeHandler);
    }

    QQuickItem *view() const { return m_fixture.view(); }
    ReportConverter &converter() { return m_converter; }

    /// Converts \a path while the view loads it, as the viewer does.
    bool load(const QString &path)
    {
        auto *device = new ThreadPipeDevice;
        device->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        m_schemeHandler.setReportDevice(device);
        QObject::connect(&m_converter, &ReportConverter::processingComplete, device,
                         &ThreadPipeDevice::finishWriting);
        QSignalSpy complete(&m_converter, &ReportConverter::processingComplete);
        m_converter.process(path, device);
        if (!TestUtils::loadSync(view(), QUrl(QStringLiteral("report:///")), 60000)) {
            qWarning() << "report page failed to load:" << view()->property("lastErrorCode")
                       << view()->property("lastErrorString");
            return false;
        }
        return (!complete.isEmpty() || complete.wait(60000)) && complete.first().first().toBool();
    }

    QVariant js(const QString &script) const
    {
        return TestUtils::runJavaScriptSync(view(), script);
    }

    /// True once the shown page of measured values has rows and is no longer being built.
    bool waitForMeasuredValuesPage()
    {
        return TestUtils::waitForJavaScript(view(), QStringLiteral(R"(
            (function () {
                const display = document.querySelector("tbody.dataValuesDisplay");
                return !!display && display.rows.length > 0 && display.style.opacity === "1";
            })())"));
    }

private:
    TestUtils::WebEngineFixture m_fixture;
    ReportSchemeHandler m_schemeHandler;
    ReportConverter m_converter;
};

PageState pageState(const ReportOnPage &page)
{
    PageState state;
    // An image that failed has run its error handler once it is complete.
    state.settled = TestUtils::waitForJavaScript(
        page.view(), QStringLiteral("Array.from(document.images).every(image => image.complete)"));
    const QVariantMap result = page.js(QLatin1String(pageStateScript)).toMap();
    state.title = result.value(QStringLiteral("title")).toString();
    state.pwned = result.value(QStringLiteral("pwned")).toString();
    state.text = result.value(QStringLiteral("text")).toString();
    state.elementCounts = result.value(QStringLiteral("counts")).toMap();
    state.handlers = result.value(QStringLiteral("handlers")).toStringList();
    state.diagramParts = result.value(QStringLiteral("diagramParts")).toStringList();
    state.scriptUrls = result.value(QStringLiteral("scriptUrls")).toStringList();
    state.payloadElements = result.value(QStringLiteral("payloadElements"), -1).toInt();
    return state;
}

} // namespace

class TestWebInjection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void payloadStaysTextOnThePage_data();
    void payloadStaysTextOnThePage();

private:
    /// Converts and shows a report with \a payload, applies the default options and waits for
    /// the page of measured values the worker builds.
    bool show(ReportOnPage &page, const QString &payload);
    void verifyNothingInjected(const ReportOnPage &page, const QString &payload);
    QString replaceDiagram(ReportOnPage &page, const char *updateFunction,
                           void (ReportConverter::*signal)(QString, int), const char *svgClass,
                           const QString &vQuantity, const QString &pdQuantity);

    QTemporaryDir m_dir;
    QString m_options;
    PageState m_baseline;
    int m_reportCount = 0;
};

void TestWebInjection::initTestCase()
{
    WarningGuard::installForWebEngine();
    WarningGuard::failOnPageErrors();
    qputenv("QUILLMERE_LOCALE", "en");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English));
    korvane::utilities::TranslationManager::instance().setLocale(QStringLiteral("en"));
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");
    TestUtils::registerReportScheme();
    QVERIFY(m_dir.isValid());

    const ReportOptionsViewModel options;
    m_options = options.options();
    QVERIFY(m_options.startsWith(QLatin1Char('{')));

    // The same report with harmless texts: what the page holds without any payload.
    ReportOnPage page;
    QVERIFY(show(page, QStringLiteral("plain MARK")));
    m_baseline = pageState(page);
    QVERIFY(m_baseline.settled);
    QCOMPARE(m_baseline.pwned, QStringLiteral("undefined"));
    QCOMPARE(m_baseline.payloadElements, 0);
    QVERIFY(m_baseline.elementCounts.value(QStringLiteral("svg")).toInt() >= 2);
    QVERIFY(m_baseline.diagramParts.contains(QStringLiteral("polyline")));
    for (const char *place : shownPlaces) {
        QVERIFY2(m_baseline.text.contains(textAt(QStringLiteral("plain MARK"), place)), place);
    }
}

void TestWebInjection::cleanup()
{
    QUILLMERE_VERIFY_NO_WARNINGS();
}

bool TestWebInjection::show(ReportOnPage &page, const QString &payload)
{
    QFile file(m_dir.filePath(QStringLiteral("report%1.kvxml").arg(++m_reportCount)));
    if (!file.open(QIODevice::WriteOnly) || file.write(reportWith(payload)) < 0)
        return false;
    file.close();
    if (!page.load(file.fileName()))
        return false;
    // The page asks for its first page on load; the options make it build that page again.
    page.js(QStringLiteral("applyOptions(%1)").arg(m_options));
    return page.waitForMeasuredValuesPage();
}

void TestWebInjection::verifyNothingInjected(const ReportOnPage &page, const QString &payload)
{
    const PageState state = pageState(page);
    QVERIFY(state.settled);
    QCOMPARE(state.title, m_baseline.title);
    QCOMPARE(state.pwned, QStringLiteral("undefined"));
    QCOMPARE(state.payloadElements, 0);
    QCOMPARE(state.scriptUrls, QStringList());
    QCOMPARE(state.handlers, m_baseline.handlers);
    QCOMPARE(state.elementCounts, m_baseline.elementCounts);
    static const QStringList drawingElements
        = {QStringLiteral("defs"),   QStringLiteral("g"),    QStringLiteral("line"),
           QStringLiteral("marker"), QStringLiteral("path"), QStringLiteral("polyline"),
           QStringLiteral("text"),   QStringLiteral("tspan")};
    for (const QString &part : state.diagramParts)
        QVERIFY2(drawingElements.contains(part), qPrintable(part));
    for (const char *place : shownPlaces)
        QVERIFY2(state.text.contains(textAt(payload, place)), place);
}

/// Has the converter draw the diagrams of channel 1 again for \a vQuantity and \a pdQuantity,
/// hands the one of \a svgClass to the page through \a updateFunction and returns what went
/// wrong, if anything.
QString TestWebInjection::replaceDiagram(ReportOnPage &page, const char *updateFunction,
                                         void (ReportConverter::*signal)(QString, int),
                                         const char *svgClass, const QString &vQuantity,
                                         const QString &pdQuantity)
{
    const QString oldDiagram = QStringLiteral("document.querySelector('svg.%1[deviceId=\"1\"]')")
                                   .arg(QLatin1String(svgClass));
    if (!page.js(QStringLiteral("!!%1 && !%1.setAttribute('data-old', '1')").arg(oldDiagram))
             .toBool())
        return QStringLiteral("no diagram to replace");

    QSignalSpy updated(&page.converter(), signal);
    emit page.converter().recreateSVGDiagramsRequest(1, vQuantity, pdQuantity);
    if (!updated.wait(30000))
        return QStringLiteral("no diagram from the converter");
    if (updated.first().at(1).toInt() != 1)
        return QStringLiteral("diagram of another channel");
    page.js(
        QStringLiteral("%1(%2, 1)")
            .arg(QLatin1String(updateFunction), scriptString(updated.first().at(0).toString())));
    if (!page.js(QStringLiteral("!%1.hasAttribute('data-old')").arg(oldDiagram)).toBool())
        return QStringLiteral("diagram not replaced");
    return QString();
}

void TestWebInjection::payloadStaysTextOnThePage_data()
{
    QTest::addColumn<QString>("payload");

    // Each kind in the form a browser forgives and, where that differs, in the well-formed form
    // that the parser of an XHTML page would take if the text reached it as markup.
    QTest::newRow("script element")
        << QStringLiteral("<script>window.pwned=1;document.title='pwned'</script>MARK");
    QTest::newRow("image with onerror")
        << QStringLiteral("<img src=x onerror=\"window.pwned=1;document.title='pwned'\">MARK");
    QTest::newRow("well-formed image with onerror")
        << QStringLiteral("<img src=\"x\" onerror=\"window.pwned=1;document.title='pwned'\"/>MARK");
    QTest::newRow("double-quoted attribute break")
        << QStringLiteral("\"><svg onload=\"window.pwned=1;document.title='pwned'\">MARK");
    QTest::newRow("well-formed attribute break")
        << QStringLiteral("x\"/><svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "onload=\"window.pwned=1;document.title='pwned'\"/><i class=\"MARK");
    QTest::newRow("single-quoted attribute break")
        << QStringLiteral("'><svg onload='window.pwned=1'>MARK");
    QTest::newRow("table break") << QStringLiteral(
        "</div></td></tr></table><script>window.pwned=1</script>MARK<table>");
    QTest::newRow("javascript URL") << QStringLiteral(
        "<a href=\"javascript:window.pwned=1\">MARK</a>"
        "<iframe src=\"javascript:parent.pwned=1;parent.document.title='pwned'\"/>");
    QTest::newRow("entities written as text") << QStringLiteral(
        "&lt;img src=\"x\" onerror=\"window.pwned=1\"/&gt;&amp;lt;MARK&#60;&quot;");
    QTest::newRow("CDATA end") << QStringLiteral(
        "]]><script>window.pwned=1</script><![CDATA[MARK]]>");
    QTest::newRow("XHTML namespace script") << QStringLiteral(
        "<h:script xmlns:h=\"http://www.w3.org/1999/xhtml\">window.pwned=1</h:script>MARK");
    QTest::newRow("SVG animation handler")
        << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><animate "
                          "onbegin=\"window.pwned=1\" attributeName=\"x\" dur=\"1s\"/></svg>MARK");
    QTest::newRow("comment and processing instruction")
        << QStringLiteral("<!-- MARK --><?xml-stylesheet href=\"x\"?>-->MARK");
    QTest::newRow("script string and template breaks")
        << QStringLiteral("\\\"';`${window.pwned=1}`;//\u2028MARK\u2029</script>");
    QTest::newRow("placeholders") << QStringLiteral("%1 %2 MARK %99 $& $1");
}

void TestWebInjection::payloadStaysTextOnThePage()
{
    QFETCH(QString, payload);

    ReportOnPage page;
    QVERIFY(show(page, payload));
    verifyNothingInjected(page, payload);
    if (QTest::currentTestFailed())
        return;
    // The record keys named like elements and handlers left the worker's records intact.
    QCOMPARE(page.js(QStringLiteral("Array.from(document.querySelectorAll("
                                    "'tbody.dataValuesDisplay td.rmsVoltage'))"
                                    ".map(cell => cell.textContent.replace(/\\u00a0/g, ' '))"))
                 .toStringList(),
             QStringList({QStringLiteral("1 kV"), QStringLiteral("2 kV")}));

    // Diagrams drawn again for the channel replace the ones on the page.
    QCOMPARE(replaceDiagram(page, "updateQvDiagram", &ReportConverter::qvDiagramUpdated, "qvDia",
                            QStringLiteral("rmsVoltage"), QStringLiteral("apparentCharge")),
             QString());
    // The quantities come from the stored channel settings. One stored with markup is none the
    // converter knows: the time diagram is drawn for its default quantities.
    QCOMPARE(replaceDiagram(page, "updateTimeDiagram", &ReportConverter::timeDiagramUpdated,
                            "timeDia", textAt(payload, "vQuantity"), textAt(payload, "pdQuantity")),
             QString());
    verifyNothingInjected(page, payload);
    if (QTest::currentTestFailed())
        return;

    // Another page of measured values is built with the same texts around it.
    page.js(QStringLiteral("updateDataTable(0)"));
    QVERIFY(page.waitForMeasuredValuesPage());
    verifyNothingInjected(page, payload);
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestWebInjection)
#include "tst_webinjection.moc"
