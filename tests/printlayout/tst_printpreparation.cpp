// The page script's preparation for printing on a converted four-channel report: each channel's
// diagrams get a row of their own in a table without column headers, the assessment's heading
// rows go with their first rows, the settings rows are split, every section gets its keeping
// block with a size the engine takes, and afterwards the page is as it was.
#include "reportconverter.h"
#include "reportpagefixture.h"
#include "warningguard.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace PageFixture;

namespace {

// Where the diagrams, rows and sections of the page are: equal before printing and after it.
const char structureScript[] = R"JS((function () {
    const rows = Array.from(document.querySelectorAll("table tr")).map(
        row => (row.id || row.className) + ":" + row.cells.length + ":"
               + Array.from(row.cells).map(cell => cell.children.length + "/" + cell.rowSpan).join(","));
    const diagrams = Array.from(document.querySelectorAll("svg.dia")).map(
        svg => svg.getAttribute("class") + "@" + svg.parentNode.closest("tr").id);
    const body = Array.from(document.getElementById("body").children).map(
        child => child.localName + "#" + child.id + "." + child.className);
    return JSON.stringify({rows, diagrams, body,
                           printLayout: document.documentElement.classList.contains("printLayout")});
})())JS";

} // namespace

// The test generates a four-channel report with the command-line tool, converts it once in
// initTestCase and keeps the page as bytes. The test function loads it into a view, switches a
// channel off, takes a JSON snapshot of the structure, calls the page's prepareForPrinting, reads
// the prepared DOM with one script, and then checks that restoreAfterPrinting brings the same
// snapshot back. The snapshot is compared as one string, so a row, cell span or diagram left in
// another place fails it.
class TestPrintPreparation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void preparesAndRestoresThePage();

private:
    QTemporaryDir m_work;
    // Filled by initTestCase, and loaded unchanged by the test function.
    QByteArray m_page;
};

void TestPrintPreparation::initTestCase()
{
    WarningGuard::installForWebEngine();
    initPageTest(QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR));
    QVERIFY(m_work.isValid());
    const QString report = m_work.filePath(QStringLiteral("report.kvxml"));
    QProcess generator;
    // The fixed seed gives the same report on every run, which the exact counts further down rely
    // on.
    generator.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-generate-report"),
                    {QStringLiteral("--channels"), QStringLiteral("4"), QStringLiteral("--rows"),
                     QStringLiteral("60"), QStringLiteral("--screenshots"), QStringLiteral("2"),
                     QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("-o"), report});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 0);

    ReportConverter converter;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    // The spy is connected before process is called, so a signal emitted during the call is
    // counted too.
    QSignalSpy done(&converter, &ReportConverter::processingComplete);
    converter.process(report, &buffer);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    // A failed conversion stops here. Qt Test then skips the test functions instead of running
    // them on an empty page.
    QVERIFY(done.first().first().toBool());
    m_page = buffer.data();
}

void TestPrintPreparation::cleanup()
{
    verifyNoPageErrors();
}

void TestPrintPreparation::preparesAndRestoresThePage()
{
    ReportView report;
    QVERIFY(report.loadReport(m_page));
    // The fourth channel is switched off: it gets no diagram row.
    report.js(applyOptionsScript(QStringLiteral("{perChannelSettings: {4: {visible: false}}}")));
    // The option has to take full effect before the snapshot. A change arriving later would look
    // like something restoreAfterPrinting had left behind.
    QVERIFY(report.waitUntilIdle());
    const QString before = report.js(QLatin1String(structureScript)).toString();
    // Two failed scripts would both give an empty string and compare equal at the end, so the
    // first snapshot has to hold something.
    QVERIFY(!before.isEmpty());

    report.js(QStringLiteral("prepareForPrinting()"));
    // One script collects all values from the same state of the page. Lists are joined to strings
    // so that each can be compared with one literal; a script that fails gives an empty map, and
    // the first comparison then sees 0 instead of 3.
    const QVariantMap prepared = report
                                     .js(QStringLiteral(R"((function () {
        const keeps = Array.from(document.querySelectorAll("#body > div.printKeep"));
        return {
            // The diagram rows and the caption stand in a table without column headers, the
            // assessment keeps its headers over the other rows.
            diagramRows: document.querySelectorAll("#printAssessmentDiagrams tr.printDiagrams").length,
            diagramTable: [document.querySelector("#printAssessmentDiagrams > caption") !== null,
                           document.querySelector("#printAssessmentDiagrams > thead") === null,
                           document.querySelector("#assessment > caption") === null,
                           document.querySelector("#assessment > thead") !== null].join(","),
            diagramsPerRow: Array.from(document.querySelectorAll("tr.printDiagrams"))
                                 .map(row => row.querySelectorAll("svg.dia").length).join(","),
            movedRows: document.querySelectorAll("#assessment tr.printMoved").length,
            joinedHeadings: document.querySelectorAll("#assessment tr.printPair th.interlopedHeader").length,
            splitSettings: document.querySelectorAll("#configuration tr.printBlockRow").length,
            keeps: keeps.map(keep => keep.nextElementSibling.id).join(","),
            // A length the engine did not take leaves the property empty.
            // The assessment starts with the first channel's diagrams: its block is as tall.
            assessmentExtent: keeps.filter(keep => keep.nextElementSibling.id === "printAssessmentDiagrams")
                                   .map(keep => keep.style.paddingTop).join(","),
            sized: keeps.every(keep => keep.style.height !== "" && keep.style.paddingTop !== ""
                                       && keep.style.marginBottom !== ""),
        };
    })())"))
                                     .toMap();
    // Four channels less the hidden one.
    QCOMPARE(prepared.value(QStringLiteral("diagramRows")).toInt(), 3);
    QCOMPARE(prepared.value(QStringLiteral("diagramsPerRow")).toString(), QStringLiteral("2,2,2"));
    QCOMPARE(prepared.value(QStringLiteral("diagramTable")).toString(),
             QStringLiteral("true,true,true,true"));
    QCOMPARE(prepared.value(QStringLiteral("movedRows")).toInt(), 2);
    QCOMPARE(prepared.value(QStringLiteral("joinedHeadings")).toInt(), 2);
    QVERIFY(prepared.value(QStringLiteral("splitSettings")).toInt() > 0);
    // Each keeping block is named by the element after it, in document order. This also pins the
    // diagrams' table in front of the assessment it was taken from.
    QCOMPARE(prepared.value(QStringLiteral("keeps")).toString(),
             QStringLiteral(
                 "headData,configuration,data,screenshots,printAssessmentDiagrams,assessment"));
    // In JavaScript, every is true for an empty list; the comparison of the names above rules that
    // case out.
    QVERIFY(prepared.value(QStringLiteral("sized")).toBool());
    const QString assessmentExtent = prepared.value(QStringLiteral("assessmentExtent")).toString();
    // An empty value, which stands for a length the engine refused, does not end with a percent
    // sign either.
    QVERIFY2(assessmentExtent.endsWith(u'%'), qPrintable(assessmentExtent));

    report.js(QStringLiteral("restoreAfterPrinting()"));
    QCOMPARE(report.js(QLatin1String(structureScript)).toString(), before);
}

QTEST_MAIN(TestPrintPreparation)
#include "tst_printpreparation.moc"
