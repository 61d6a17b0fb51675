// Markup and script in every text a report carries: the page keeps them as text. Checked on the
// parsed page: no element, attribute or script from a payload, every payload readable as text.
#include "hostile/hostiletestutils.h"
#include "reader/readertestutils.h"
#include "reportconverterhandler.h"
#include "warningguard.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts reports whose texts hold markup and compares the structure of each resulting page with
// that of a page made from harmless text. initTestCase stores that baseline, and Qt Test runs it
// before the data rows. For each row, reportWith puts the escaped payload into the report, the
// shared handler converts it, and shapeOf parses the page as XML and reduces it to element names,
// a script count, suspect attributes and decoded text. The same handler then redraws two diagrams,
// and last of all it is given a file that does not exist, to get the error page.
struct PageShape
{
    int scripts = 0;
    QStringList elementNames;
    // Holds two kinds of finding: the names of attributes that start with "on", and the full
    // values that contain "javascript:". One attribute can add both.
    QStringList eventAttributes;
    QString text; ///< all character data, decoded
    // Empty if the page was well-formed XML to its end. Otherwise the other fields cover only what
    // came before the error, so check this one first.
    QString problem;
};

// Parses strictly as XML, so a payload that leaves a tag open or closes one too many ends in a
// problem text instead of being repaired as a browser would do. A parse error also makes atEnd()
// true, which ends the loop.
PageShape shapeOf(const QByteArray &page)
{
    PageShape shape;
    QXmlStreamReader reader(page);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            if (name == QLatin1String("script"))
                ++shape.scripts;
            shape.elementNames << name;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                // The prefix is broad and also catches harmless attribute names, which is why the
                // page's list is compared with the baseline and not with an empty list.
                if (attribute.name().startsWith(QLatin1String("on"), Qt::CaseInsensitive))
                    shape.eventAttributes << attribute.name().toString();
                if (attribute.value().contains(QLatin1String("javascript:"), Qt::CaseInsensitive))
                    shape.eventAttributes << attribute.value().toString();
            }
        } else if (token == QXmlStreamReader::Characters) {
            // The reader may deliver one run of text in several pieces. Joining them without a
            // separator keeps a payload searchable as one string.
            shape.text += reader.text();
        }
    }
    if (reader.hasError())
        shape.problem = reader.errorString();
    return shape;
}

/// \a text escaped for the report file (the reader decodes it back).
QByteArray xmlText(const QString &text)
{
    // Escapes angle brackets, ampersands and double quotes but leaves single quotes alone, so
    // attributes in reportWith have to be written in double quotes.
    return text.toHtmlEscaped().toUtf8();
}

/// A report with \a payload (marked with \a tag per place) in every text the page shows.
QByteArray reportWith(const QString &payload)
{
    // Works on a copy, because replace() changes the string in place and each place needs the
    // original payload. "plain MARK" for "order" gives "plain order", so a lost text can be traced
    // to its place.
    const auto p = [&payload](const char *place) {
        return xmlText(QString(payload).replace(QLatin1String("MARK"), QLatin1String(place)));
    };
    // The elements onerror, script and x-alert.1 under basicData are the same for the baseline and
    // for the payloads, so what they add to the page is equal on both sides. Device 1, rmsVoltage
    // and apparentCharge have to stay, since payloadStaysText asks for diagrams by them.
    QByteArray xml = "<report><testInfo><operator>" + p("operator") + "</operator><customer>"
        + p("customer") + "</customer><orderNumber>" + p("order") + "</orderNumber>"
        + "<specimenNumberAndType>" + p("specimen") + "</specimenNumberAndType>"
        + "<customInfo customLabel1=\"" + p("label") + "\"><customField1>" + p("field")
        + "</customField1><customField2>" + p("field2") + "</customField2></customInfo>"
        + "</testInfo><pdMeasurement><sensorList><device><deviceId>1</deviceId><name>" + p("name")
        + "</name><serialNumber>" + p("serial") + "</serialNumber>"
        + "<deviceSettings deviceId=\"1\" timestamp=\"0\" pdFilterPreset=\"" + p("preset")
        + "\"><pdQuantity>" + p("quantity") + "</pdQuantity></deviceSettings>"
        + "<deviceStatus deviceId=\"1\" iec60270ComplianceState=\"" + p("iec")
        + "\" ieeeC57113ComplianceState=\"" + p("ieee") + "\" passFailStatus1=\"" + p("pass")
        + "\" inceptionExtinctionStatus1=\"" + p("incext") + "\"/></device></sensorList>"
        + "<assessmentThresholds passFailThreshold=\"1e-12\" "
          "inceptionExtinctionThreshold=\"1e-12\"/>"
        + "<measuredData timestamp=\"0\"><dataForDevice deviceId=\"1\"><basicData>"
        + "<grossPDRate>1</grossPDRate><apparentCharge>1e-12</apparentCharge>"
        + "<rmsVoltage>1000</rmsVoltage><onerror>1</onerror><script>2</script>"
        + "<x-alert.1>3</x-alert.1></basicData><deviceStatus iec60270ComplianceState=\"" + p("iec2")
        + "\" passFailStatus1=\"" + p("pass2") + "\"/></dataForDevice></measuredData>"
        + "<screenshots><screenshot timestamp=\"0\" deviceId=\"1\" type=\"" + p("type")
        + "\"><embeddedFile>iVBORw0KGgo=</embeddedFile></screenshot></screenshots>"
        + "</pdMeasurement></report>";
    return xml;
}

// Each entry must equal a tag given to p() in reportWith, because the expected text is rebuilt
// from it. Tags left out here, such as "preset" or "iec", still take part in the shape comparison,
// but their text is not looked up.
const char *const places[]
    = {"operator", "customer", "order", "specimen", "label", "field", "name", "serial", "type"};

} // namespace

class tst_ScriptInjection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void payloadStaysText_data();
    void payloadStaysText();

private:
    QTemporaryDir m_dir;
    // One handler serves the baseline and the rows, so each row runs on a handler that has already
    // converted another report.
    ReportConverter::Handler m_handler;
    PageShape m_baseline;
};

void tst_ScriptInjection::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    QVERIFY(m_dir.isValid());
    const QString path = readertest::writeReport(m_dir, reportWith(QStringLiteral("plain MARK")));
    const readertest::Outcome outcome = readertest::convert(m_handler, path);
    m_baseline = shapeOf(outcome.html.toUtf8());
    QVERIFY2(m_baseline.problem.isEmpty(), qPrintable(m_baseline.problem));
    // Makes sure that the later comparison of script counts is not one of zero with zero.
    QVERIFY(m_baseline.scripts > 0);
}

void tst_ScriptInjection::payloadStaysText_data()
{
    QTest::addColumn<QString>("payload");

    QTest::newRow("script element") << QStringLiteral("<script>alert('MARK')</script>");
    QTest::newRow("image with onerror") << QStringLiteral("\"><img src=x onerror=alert('MARK')>");
    QTest::newRow("single-quoted attribute break")
        << QStringLiteral("'><svg onload=alert('MARK')>");
    // Closes a CDATA section and a script element, and reopens CDATA at the end so that the rest
    // of the page could parse again.
    QTest::newRow("CDATA and script end")
        << QStringLiteral("]]></script><script>alert('MARK')</script><![CDATA[");
    QTest::newRow("table break") << QStringLiteral("</td></tr></table><script>MARK</script>");
    // Catches text that is decoded once too often: the page has to show the entities as they are
    // spelled here.
    QTest::newRow("entities written as text")
        << QStringLiteral("&lt;script&gt;MARK&lt;/script&gt;&amp;");
    QTest::newRow("javascript URL") << QStringLiteral("<a href=\"javascript:alert('MARK')\">x</a>");
    // Catches chained QString::arg() calls, where a place marker inside an inserted text would be
    // filled by the next argument.
    QTest::newRow("placeholders") << QStringLiteral("%1 %2 %3 MARK %99");
    QTest::newRow("script string break") << QStringLiteral("\\\"};alert('MARK');//");
}

void tst_ScriptInjection::payloadStaysText()
{
    QFETCH(QString, payload);

    const QString path = readertest::writeReport(m_dir, reportWith(payload));
    const readertest::Outcome outcome = readertest::convert(m_handler, path);
    QCOMPARE(outcome.results, QList<bool> {true});
    const PageShape shape = shapeOf(outcome.html.toUtf8());
    QVERIFY2(shape.problem.isEmpty(), qPrintable(shape.problem));

    // No element, script or event handler beyond those of the plain report.
    QCOMPARE(shape.scripts, m_baseline.scripts);
    QCOMPARE(shape.eventAttributes, m_baseline.eventAttributes);
    // Compares the names in document order, so an added, lost or moved element fails even if the
    // totals agree.
    QCOMPARE(shape.elementNames, m_baseline.elementNames);
    // Searches the raw page, and so also finds the sequence where the parser would take it for
    // character data, as in a CDATA section.
    QVERIFY(!outcome.html.contains(QLatin1String("<script>alert")));
    // Inside a tag, that is: as escaped text the payload may read "onerror=".
    static const QRegularExpression handlerInTag(QStringLiteral("<[^<>]*\\bon(error|load)="));
    QVERIFY(!handlerInTag.match(outcome.html).hasMatch());

    // Each payload is on the page as the text it was in the report.
    for (const char *place : places) {
        // In the "placeholders" row, for example, the text for "customer" must read "%1 %2 %3
        // customer %99".
        const QString expected
            = QString(payload).replace(QLatin1String("MARK"), QLatin1String(place));
        QVERIFY2(shape.text.contains(expected),
                 qPrintable(QStringLiteral("%1 lost").arg(QLatin1String(place))));
    }

    // The re-drawn diagrams carry channel texts too.
    QSignalSpy time(&m_handler, &ReportConverter::Handler::timeDiagramUpdated);
    QSignalSpy qv(&m_handler, &ReportConverter::Handler::qvDiagramUpdated);
    m_handler.onRecreateSVGDiagrams(1, QStringLiteral("rmsVoltage"),
                                    QStringLiteral("apparentCharge"));
    QCOMPARE(time.size(), 1);
    for (const QString &svg : {time.at(0).at(0).toString(), qv.at(0).at(0).toString()}) {
        // An XML document needs exactly one root element. The wrapper supplies it, whatever the
        // diagram text has at its top level.
        const PageShape diagram = shapeOf("<div>" + svg.toUtf8() + "</div>");
        QVERIFY2(diagram.problem.isEmpty(), qPrintable(diagram.problem));
        QCOMPARE(diagram.scripts, 0);
        QVERIFY(diagram.eventAttributes.isEmpty());
    }

    // The error block quotes the file name: a name with markup stays text as well.
    const QString hostileName
        = m_dir.filePath(QString(payload)
                             .replace(QLatin1Char('/'), QLatin1Char('_'))
                             .replace(QLatin1String("MARK"), QLatin1String("file"))
                         + QStringLiteral(".kvxml"));
    // The file is never created, so there is no report to read. Slashes in the payload became
    // underscores, because they would otherwise split the name into folders and fileName() below
    // would return only the last part.
    const readertest::Outcome missing = readertest::convert(m_handler, hostileName);
    const PageShape errorPage = shapeOf(missing.html.toUtf8());
    QVERIFY2(errorPage.problem.isEmpty(), qPrintable(errorPage.problem));
    QVERIFY(errorPage.eventAttributes.isEmpty());
    QVERIFY(errorPage.text.contains(QFileInfo(hostileName).fileName()));
}

QTEST_GUILESS_MAIN(tst_ScriptInjection)
#include "tst_scriptinjection.moc"
