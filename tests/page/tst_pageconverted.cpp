// The page runtime on a page the converter generated from the sample report.
#include "reportconverter.h"
#include "reportpagefixture.h"

#include <QBuffer>
#include <QQuickItemGrabResult>
#include <QtTest>

using namespace PageFixture;

// The sample report is converted once for the whole class in initTestCase(); each test then loads
// the resulting bytes into a ReportView of its own, so options, page changes and device moves of
// one test never reach the next.
class TestPageConverted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagerMatchesPrintedRows();
    void optionsApplyToConvertedPage();
    void screenshot();

private:
    // Converter output, written by initTestCase() and only read by the tests. If the conversion
    // fails, initTestCase() fails and Qt Test skips the tests, so none of them runs on an empty
    // page.
    QByteArray m_page;
};

void TestPageConverted::initTestCase()
{
    initPageTest(QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR));

    ReportConverter converter;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    // The spy has to exist before process() is called, or a signal emitted during that call would
    // be lost. For the same reason the wait below polls the spy's list instead of waiting for a
    // further signal.
    QSignalSpy done(&converter, &ReportConverter::processingComplete);
    converter.process(QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml"), &buffer);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    QVERIFY(done.first().first().toBool());
    m_page = buffer.data();
    // The tests query this body by its class, and a page without it would show up there only as
    // script errors on null.
    QVERIFY(m_page.contains("tbody class=\"dataValuesDisplay\""));
}

void TestPageConverted::cleanup()
{
    verifyNoPageErrors();
}

void TestPageConverted::pagerMatchesPrintedRows()
{
    ReportView report;
    QVERIFY(report.loadReport(m_page));
    report.js(applyOptionsScript());
    QVERIFY(report.waitUntilIdle());

    // The printed body holds all rows, so its length gives the row count of the sample; the checks
    // below derive from it and hold for a sample of any size above zero.
    const int printed
        = report.js(QStringLiteral("document.querySelector('tbody.dataValuesPrint').rows.length"))
              .toInt();
    QVERIFY(printed > 0);
    const int shown
        = report.js(QStringLiteral("document.querySelector('tbody.dataValuesDisplay').rows.length"))
              .toInt();
    QCOMPARE(shown, qMin(printed, 100));
    if (printed > 100) {
        QCOMPARE(
            report.js(QStringLiteral("document.querySelector('#nav .showingEntries').textContent"))
                .toString(),
            QStringLiteral("Showing 1 to 100 of %1 entries.").arg(printed));
        // A start row far past the end must lead to the last page. The page count is rounded up:
        // 250 rows give 249 / 100 + 1 = 3, and exactly 200 rows give 2.
        QVERIFY(report.changePage(QStringLiteral("updateDataTable(%1)").arg(printed * 10)));
        QCOMPARE(report.js(QStringLiteral("document.querySelector('#nav .current').textContent"))
                     .toString(),
                 QString::number((printed - 1) / 100 + 1));
    }
    // Every screen row has as many columns as a printed row.
    QCOMPARE(
        report
            .js(QStringLiteral("document.querySelector('tbody.dataValuesDisplay tr').cells.length"))
            .toInt(),
        report
            .js(QStringLiteral("Array.from(document.querySelector('tbody.dataValuesPrint').rows)"
                               ".find(r => r.cells.length > 1 + 4).cells.length"))
            .toInt());
}

void TestPageConverted::optionsApplyToConvertedPage()
{
    ReportView report;
    QVERIFY(report.loadReport(m_page));
    const QStringList devices
        = report.js(QStringLiteral("Object.keys(window.deviceInfo)")).toStringList();
    // With a single device, hiding the first would leave nothing to share the width, and moving
    // the last to the front would change nothing.
    QVERIFY(devices.size() >= 2);

    // The first device off: the others share the screenshot width, its cells are hidden.
    report.js(applyOptionsScript(
        QStringLiteral("{perChannelSettings: {%1: {visible: false}}}").arg(devices.first())));
    QVERIFY(report.waitUntilIdle());
    QCOMPARE(report
                 .js(QStringLiteral("Array.from(document.querySelectorAll('[deviceId=\"%1\"]'))"
                                    ".filter(e => e.getClientRects().length > 0).length")
                         .arg(devices.first()))
                 .toInt(),
             0);
    // Hiding one device must lower the count the style sheet works with: of three devices, two
    // remain.
    QCOMPARE(report
                 .js(QStringLiteral("getComputedStyle(document.documentElement)"
                                    ".getPropertyValue('--num-visible-channels').trim()"))
                 .toString(),
             QString::number(devices.size() - 1));

    // Moving the last device to the front reorders the header of every device table.
    report.js(applyOptionsScript());
    // The default options just applied show the first device again, so the move works on the full
    // set.
    report.js(QStringLiteral("moveDeviceTo(%1, 0)").arg(devices.last()));
    const QString firstHeader = QStringLiteral(
        "['configuration', 'data', 'assessment'].map(id => document.getElementById(id))"
        ".filter(t => t).map(t => t.querySelector('thead [deviceId]').getAttribute('deviceId'))");
    // Only tables the page really has are listed, because the script filters out ids without an
    // element.
    for (const QString &id : report.js(firstHeader).toStringList())
        QCOMPARE(id, devices.last());

    // The converter's diagrams got fitted view boxes.
    const QStringList viewBoxes
        = report
              .js(QStringLiteral("Array.from(document.querySelectorAll('svg.dia')).map(s => "
                                 "s.getAttribute('viewBox'))"))
              .toStringList();
    QVERIFY(!viewBoxes.isEmpty());
    // This is the view box of a diagram before fitting; one that still has it was skipped.
    for (const QString &viewBox : viewBoxes)
        QVERIFY2(viewBox != QLatin1String("-70 -20 645 455"), qPrintable(viewBox));
}

void TestPageConverted::screenshot()
{
    ReportView report;
    QVERIFY(report.loadReport(m_page));
    report.js(applyOptionsScript());
    QVERIFY(report.waitUntilIdle());
    for (const char *id : {"headData", "data", "assessment"}) {
        report.js(QStringLiteral("document.getElementById('%1').scrollIntoView()")
                      .arg(QLatin1String(id)));
        QVERIFY(TestUtils::waitForScrolledView(report.view()));
        // The grab is asynchronous: the image is valid only after ready(), and the shared pointer
        // must stay alive until then.
        QSharedPointer<QQuickItemGrabResult> result = report.view()->grabToImage();
        QVERIFY(result);
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        QVERIFY(ready.wait(10000));
        QVERIFY(result->image().save(QStringLiteral(QUILLMERE_PAGE_ARTIFACT_DIR "/converted-%1.png")
                                         .arg(QLatin1String(id))));
    }
}

QUILLMERE_WEBENGINE_TEST_MAIN(TestPageConverted)
#include "tst_pageconverted.moc"
