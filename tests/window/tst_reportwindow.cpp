// The report window with its real view model, converter and web engine, offscreen: button
// states, progress texts, loading a report, options, diagrams, exports, zoom and the drag
// orderings of the options dialog.
#include "gatedreport.h"
#include "warningguard.h"
#include "windowhost.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtWebEngine/qtwebengineglobal.h>

#include <sys/stat.h>

using WindowTest::WindowHost;
using WindowTest::WorkerBlock;

namespace {

enum class ReportState { None, Generating, Generated };

QString textOf(QObject *object)
{
    return object ? object->property("text").toString() : QString();
}

bool isShown(QObject *object)
{
    return object && object->property("visible").toBool();
}

QString pdfText(const QString &pdfFile)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdfFile, QStringLiteral("-")});
    if (!process.waitForFinished(TestTimeout::scaled(30000)))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QUrl folderUrl(const QTemporaryDir &dir)
{
    return QUrl::fromLocalFile(dir.path());
}

} // namespace

Q_DECLARE_METATYPE(ReportState)

class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buttonStates_data();
    void buttonStates();
    void progressTexts_data();
    void progressTexts();
    void progressTextsStartAgainWithTheNextReport();

    void loadsReportAndAppliesOptions();
    void loadFailureNamesTheFile();
    void otherXmlShowsANoticeWithoutExports();
    void optionsChangeReappliesPage_data();
    void optionsChangeReappliesPage();
    void perChannelQuantityReplacesDiagrams();

    void pdfExport_data();
    void pdfExport();
    void pdfExportFailureIsReported();
    void pdfExportRefusesToReplaceTheReport_data();
    void pdfExportRefusesToReplaceTheReport();
    void typedExportFolderIsResolved();
    void fileNamesShowAsPlainText();
    void pdfPageFooterOption();
    void csvExport_data();
    void csvExport();
    void imageExport_data();
    void imageExport();

    void zoom_data();
    void zoom();
    void wheelWithoutControlScrollsThePage();

    void wholeCheckBoxIsClickable_data();
    void wholeCheckBoxIsClickable();
    void comboBoxOpensFromItsText();
    void optionTheReportCannotShowIsDisabled();
    void channelChoicesOnReconversion_data();
    void channelChoicesOnReconversion();
    void tableOrderDrag();
    void deviceOrderDragAndReset();

    void languageChangeRegeneratesTheReport_data();
    void languageChangeRegeneratesTheReport();
    void dialogTextsFollowTheLanguage_data();
    void dialogTextsFollowTheLanguage();
    void languageChangeWithOptionsOpenHasNoBindingLoop();
    void consoleMessagesAreLogged();
    void noContextMenu();
    void tableOfContents();
    void measuredValuesAreNeverCut();
    void valueColumnsFitTheirValues_data();
    void valueColumnsFitTheirValues();
    void dialogCloseButtonClearsTheScrollBar();

    void generatedReportExportsPdf();
    void cancelledPdfExportWritesNoFile();
    void pdfExportDrawsTheMeasuredValues_data();
    void pdfExportDrawsTheMeasuredValues();
    void pdfExportCancelledWhileDrawingKeepsTheEarlierFile();
    void viewerShowsGeneratedReport();

    void screenshots();

private:
    QString generateReport(const QStringList &arguments);
    void bringInto(WindowHost &host, ReportState state, std::unique_ptr<WorkerBlock> &held);
    void dragItem(WindowHost &host, QQuickItem *item, QQuickItem *onto);

    QTemporaryDir m_exportDir;
};

void TestReportWindow::initTestCase()
{
    WarningGuard::installForWebEngine();
    QVERIFY(m_exportDir.isValid());
    WindowHost host;
    QVERIFY2(host.window(), qPrintable(host.errors()));
    QVERIFY(host.viewModel());
    QVERIFY(host.webView());
}

void TestReportWindow::bringInto(WindowHost &host, ReportState state,
                                 std::unique_ptr<WorkerBlock> &held)
{
    QVERIFY(host.waitIdle());
    switch (state) {
    case ReportState::None:
        break;
    case ReportState::Generating:
        // A report first, whose CSV export then holds the worker while the next load queues.
        QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
        held = std::make_unique<WorkerBlock>();
        QVERIFY(held->isValid());
        host.viewModel()->setProperty("csvFolder", held->folder());
        QVERIFY(QMetaObject::invokeMethod(host.viewModel(), "exportAsCsv"));
        host.loadFile(QUrl::fromLocalFile(WindowTest::sampleReportPath()));
        QTRY_VERIFY(host.viewModel()->property("reportBeingGenerated").toBool());
        break;
    case ReportState::Generated:
        QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
        break;
    }
}

void TestReportWindow::buttonStates_data()
{
    QTest::addColumn<ReportState>("state");
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("unload");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("glassEnabled");
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<bool>("spinnerShown");

    QTest::newRow("no report") << ReportState::None << true << false << false << false << false
                               << true << false << false;
    QTest::newRow("during generation") << ReportState::Generating << false << false << false
                                       << false << false << false << true << true;
    QTest::newRow("report shown") << ReportState::Generated << true << true << true << true << true
                                  << true << false << false;
}

void TestReportWindow::buttonStates()
{
    QFETCH(ReportState, state);
    QFETCH(bool, load);
    QFETCH(bool, unload);
    QFETCH(bool, pdf);
    QFETCH(bool, csv);
    QFETCH(bool, images);
    QFETCH(bool, glassEnabled);
    QFETCH(bool, progressShown);
    QFETCH(bool, spinnerShown);
    WindowHost host;
    QVERIFY(host.window());
    std::unique_ptr<WorkerBlock> held;
    bringInto(host, state, held);

    QTRY_COMPARE(host.item("loadReportButton")->isEnabled(), load);
    QCOMPARE(host.item("unloadReportButton")->isEnabled(), unload);
    QCOMPARE(host.item("saveAsPDFButton")->isEnabled(), pdf);
    QCOMPARE(host.item("exportAsCSVButton")->isEnabled(), csv);
    QCOMPARE(host.item("exportImagesButton")->isEnabled(), images);
    // Always available.
    QVERIFY(host.item("reportOptionsButton")->isEnabled());
    QVERIFY(host.item("zoomInButton")->isEnabled());
    QVERIFY(host.item("zoomOutButton")->isEnabled());
    QVERIFY(host.item("resetZoomButton")->isEnabled());

    QCOMPARE(host.object("glassEffect")->property("isEnabled").toBool(), glassEnabled);
    QTRY_COMPARE(isShown(host.object("progressMessage")), progressShown);
    QTRY_COMPARE(isShown(host.object("spinner")), spinnerShown);

    if (held) {
        held->release();
        QVERIFY(host.waitIdle());
        QVERIFY(host.item("saveAsPDFButton")->isEnabled());
    }
}

void TestReportWindow::progressTexts_data()
{
    QTest::addColumn<int>("firings");
    QTest::addColumn<QString>("text");

    const QString first = QStringLiteral("Report is being generated, please wait...");
    const QString second
        = QStringLiteral("Report generation is still in progress, please be patient...");
    const QString third
        = QStringLiteral("Sorry it is taking so long, but please hang in there a little longer...");
    const QString fourth = QStringLiteral(
        "This report is taking a long time to be generated, please continue waiting...");
    QTest::newRow("at start") << 0 << first;
    QTest::newRow("after 20 s") << 1 << second;
    QTest::newRow("after 40 s") << 2 << third;
    QTest::newRow("after 60 s") << 3 << fourth;
    QTest::newRow("after 100 s the last text stays") << 5 << fourth;
}

void TestReportWindow::progressTexts()
{
    QFETCH(int, firings);
    QFETCH(QString, text);
    WindowHost host;
    std::unique_ptr<WorkerBlock> held;
    bringInto(host, ReportState::Generating, held);

    QObject *timer = host.object("progressTimer");
    QVERIFY(timer);
    QTRY_VERIFY(timer->property("running").toBool());
    QCOMPARE(timer->property("interval").toInt(), 20000);
    QVERIFY(timer->property("repeat").toBool());
    for (int i = 0; i < firings; ++i)
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
    QCOMPARE(textOf(host.object("progressMessage")), text);

    held->release();
    QVERIFY(host.waitIdle());
    QTRY_VERIFY(!isShown(host.object("progressMessage")));
    QVERIFY(!timer->property("running").toBool());
}

void TestReportWindow::progressTextsStartAgainWithTheNextReport()
{
    WindowHost host;
    std::unique_ptr<WorkerBlock> held;
    bringInto(host, ReportState::Generating, held);
    QObject *timer = host.object("progressTimer");
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(timer, "triggered");
    held->release();
    QVERIFY(host.waitIdle());

    std::unique_ptr<WorkerBlock> next;
    bringInto(host, ReportState::Generating, next);
    QCOMPARE(textOf(host.object("progressMessage")),
             QStringLiteral("Report is being generated, please wait..."));
    next->release();
    QVERIFY(host.waitIdle());
}

void TestReportWindow::loadsReportAndAppliesOptions()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));

    // The page has the options document of the view model applied.
    const auto options
        = QJsonDocument::fromJson(host.optionsVM()->property("options").toString().toUtf8())
              .object();
    const QString appliedOrder
        = host.runJavaScript(QStringLiteral("JSON.stringify(window.lastOptions.order)")).toString();
    QCOMPARE(appliedOrder,
             QString::fromUtf8(QJsonDocument(options.value(QStringLiteral("order")).toObject())
                                   .toJson(QJsonDocument::Compact)));
    QCOMPARE(host.runJavaScript(QStringLiteral("window.lastOptions.logoWidth")).toString(),
             QStringLiteral("10%"));
    QCOMPARE(host.runJavaScript(QStringLiteral("document.getElementById('logo').style.width"))
                 .toString(),
             QStringLiteral("10%"));

    // The options ask for the generated HTML back; the window keeps it.
    const QString html = host.window()->property("generatedHtml").toString();
    QVERIFY(html.contains(QLatin1String("id=\"body\"")));
    QVERIFY(html.contains(QLatin1String("Baltic Transformer Works")));

    QVERIFY(host.window()->property("title").toString().endsWith(
        QStringLiteral(" - <i>%1</i>")
            .arg(QDir::toNativeSeparators(WindowTest::sampleReportPath()))));
    QVERIFY(host.webView()->isEnabled());
    QVERIFY(host.item("scrollBar")->isEnabled());
    QVERIFY(host.item("scrollBar")->property("scrollMax").toReal() > 0);
}

void TestReportWindow::loadFailureNamesTheFile()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    const QString missing = m_exportDir.filePath(QStringLiteral("no such report.kvxml"));
    host.loadFile(QUrl::fromLocalFile(missing));
    QTRY_VERIFY(isShown(host.object("fileCouldNotBeLoadedDialog")));
    QCOMPARE(textOf(host.object("fileCouldNotBeLoadedLabel")),
             QStringLiteral("The file<br><br><i>%1</i><br><br>could not be loaded.")
                 .arg(QDir::toNativeSeparators(missing)));
    QVERIFY(!host.viewModel()->property("reportFileLoaded").toBool());
}

/// Guards against XML of another kind offered for export as a report without data.
void TestReportWindow::otherXmlShowsANoticeWithoutExports()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    host.loadFile(QUrl::fromLocalFile(
        QStringLiteral(QUILLMERE_SOURCE_DIR "/tests/data/cli/not-a-report.kvxml")));
    QVERIFY(host.waitIdle());
    QObject *vm = host.viewModel();
    QVERIFY(vm->property("reportFileLoaded").toBool());
    QVERIFY(vm->property("reportGenerated").toBool());
    QVERIFY(vm->property("notAReport").toBool());
    QCOMPARE(host
                 .runJavaScript(QStringLiteral(
                     "(e => e ? e.textContent : '')(document.querySelector('.notAReport'))"))
                 .toString(),
             QStringLiteral("This file is not a PD measurement report."));
    QVERIFY(!isShown(host.object("fileCouldNotBeLoadedDialog")));
    QVERIFY(!host.item("saveAsPDFButton")->isEnabled());
    QVERIFY(!host.item("exportAsCSVButton")->isEnabled());
    QVERIFY(!host.item("exportImagesButton")->isEnabled());

    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QVERIFY(!vm->property("notAReport").toBool());
    QTRY_VERIFY(host.item("saveAsPDFButton")->isEnabled());
    QVERIFY(host.item("exportAsCSVButton")->isEnabled());
}

void TestReportWindow::optionsChangeReappliesPage_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pageCheck");

    QTest::newRow("general information hidden")
        << QByteArray("displayGeneralInfo") << QVariant(false)
        << QStringLiteral("getComputedStyle(document.getElementById('headData')).display"
                          " === 'none'");
    QTest::newRow("assessment table first")
        << QByteArray("assessmentsOrder") << QVariant(0)
        << QStringLiteral("document.querySelector('#body > table').id === 'assessment'");
    QTest::newRow("logo width") << QByteArray("companyLogoWidth") << QVariant(25.0)
                                << QStringLiteral(
                                       "document.getElementById('logo').style.width === '25%'");
}

void TestReportWindow::optionsChangeReappliesPage()
{
    QFETCH(QByteArray, option);
    QFETCH(QVariant, value);
    QFETCH(QString, pageCheck);
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QCOMPARE(host.runJavaScript(pageCheck).toBool(), false);

    QVERIFY(host.optionsVM()->setProperty(option.constData(), value));
    // The view is disabled until the page has the options.
    QCOMPARE(host.webView()->isEnabled(), false);
    QVERIFY(host.waitIdle());
    QVERIFY(host.webView()->isEnabled());
    QCOMPARE(host.runJavaScript(pageCheck).toBool(), true);
}

void TestReportWindow::perChannelQuantityReplacesDiagrams()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    const QVariantList devices = host.optionsVM()->property("devices").toList();
    QVERIFY(devices.size() >= 2);
    const int changed = devices.at(0).toMap().value(QStringLiteral("deviceId")).toInt();
    const int kept = devices.at(1).toMap().value(QStringLiteral("deviceId")).toInt();

    // Mark every diagram; a replaced one loses its mark.
    QCOMPARE(
        host
                .runJavaScript(QStringLiteral(
                    "var d = document.querySelectorAll('svg.dia');"
                    "d.forEach(function (e) { e.setAttribute('data-mark', 'old'); }); d.length"))
                .toInt()
            > 0,
        true);
    const QString marked = QStringLiteral(
        "(function (kind, dev) { var e = document.querySelector('svg.' + kind + "
        "'[deviceId=\"' + dev + '\"]'); return e ? e.getAttribute('data-mark') : 'missing'; })");

    QSignalSpy timeSpy(host.viewModel(), SIGNAL(timeDiagramUpdated(QString, int)));
    QSignalSpy qvSpy(host.viewModel(), SIGNAL(qvDiagramUpdated(QString, int)));
    QVariantMap settings;
    settings.insert(QString::number(changed),
                    QVariantMap {{QStringLiteral("pdQuantity"), QStringLiteral("peakCharge")}});
    host.optionsVM()->setProperty("perChannelSettings", settings);
    QTRY_COMPARE_WITH_TIMEOUT(timeSpy.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(qvSpy.count(), 1, 30000);
    QCOMPARE(timeSpy.at(0).at(1).toInt(), changed);
    QVERIFY(host.waitIdle());

    QCOMPARE(host.runJavaScript(marked + QStringLiteral("('timeDia', %1)").arg(changed)),
             QVariant());
    QCOMPARE(host.runJavaScript(marked + QStringLiteral("('qvDia', %1)").arg(changed)), QVariant());
    QCOMPARE(host.runJavaScript(marked + QStringLiteral("('timeDia', %1)").arg(kept)).toString(),
             QStringLiteral("old"));
    // The page has the new diagram's text, not just an empty element.
    const QString svg = timeSpy.at(0).at(0).toString();
    const QString firstLabel
        = host.runJavaScript(
                  QStringLiteral(
                      "document.querySelector('svg.timeDia[deviceId=\"%1\"]').outerHTML.length")
                      .arg(changed))
              .toString();
    QVERIFY(firstLabel.toInt() > 0);
    QVERIFY(!svg.isEmpty());
}

void TestReportWindow::pdfExport_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("exports");

    QTest::newRow("new file") << false << QStringList() << 1;
    QTest::newRow("existing file, answer Yes") << true << QStringList {QStringLiteral("Yes")} << 1;
    QTest::newRow("existing file, answer No") << true << QStringList {QStringLiteral("No")} << 0;
    QTest::newRow("existing file, No then Yes")
        << true << QStringList {QStringLiteral("No"), QStringLiteral("Yes")} << 1;
}

///  Guards against an overwrite answer that stays attached to the question and exports again.
void TestReportWindow::pdfExport()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, answers);
    QFETCH(int, exports);
    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QObject *vm = host.viewModel();
    vm->setProperty("pdfFolder", folderUrl(folder));
    const QString pdfFile = vm->property("pdfFileName").toString();
    QCOMPARE(pdfFile,
             QDir::toNativeSeparators(folder.filePath(QStringLiteral("sample-report.pdf"))));
    if (fileExists)
        writeFile(pdfFile, "old");

    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));
    QQuickItem *pdfButton = host.item("saveAsPDFButton");
    QQuickItem *dialog = host.item("pdfOptionsWindow");
    QQuickItem *question = host.item("fileExistsWarning");
    host.click(pdfButton);
    QTRY_VERIFY(dialog->isVisible());

    if (answers.isEmpty()) {
        host.click(host.item("saveButton"));
    } else {
        for (const QString &answer : answers) {
            host.click(host.item("saveButton"));
            QTRY_VERIFY(question->isVisible());
            QCOMPARE(question->parentItem(), dialog);
            QVERIFY(dialog->isVisible());
            QVERIFY(!pdfButton->isEnabled());
            QCOMPARE(textOf(host.object("fileExistsLabel")),
                     QStringLiteral("The file<br><i>%1</i><br>already exists.<br>Do you want to "
                                    "overwrite it?")
                         .arg(pdfFile));
            host.click(host.buttonWithText(question, answer));
            QTRY_VERIFY(!question->isVisible());
            if (answer == QLatin1String("No")) {
                // The options dialog stays open with the focus, the button stays disabled.
                QVERIFY(dialog->isVisible());
                QTRY_VERIFY(dialog->hasActiveFocus());
                QVERIFY(!pdfButton->isEnabled());
                QVERIFY(!isShown(host.object("pdfMessage")));
            }
        }
    }

    if (exports == 0) {
        // An export starts at once (the message shows, the dialog closes): none has.
        QVERIFY(!host.object("pdfMessage")->property("showing").toBool());
        QVERIFY(dialog->isVisible());
        QCOMPARE(printed.count(), 0);
        // Closing the dialog gives the button back.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(pdfButton->isEnabled());
        QCOMPARE(QFileInfo(pdfFile).size(), 3);
        return;
    }

    QSignalSpy finished(vm, SIGNAL(pdfExportFinished(bool, QString)));
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_VERIFY(isShown(host.object("pdfMessage")));
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 60000);
    QVERIFY(printed.at(0).at(1).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QVERIFY(finished.at(0).at(0).toBool());
    QTRY_COMPARE(textOf(host.object("pdfMessage")),
                 QStringLiteral("Report was successfully exported to PDF."));
    QTRY_VERIFY(isShown(host.object("pdfMessage")));
    QVERIFY(pdfButton->isEnabled());
    // A second export started with the first would have been refused at once, while the first
    // was printing; a round trip through the page lets any such answer arrive.
    QCOMPARE(host.runJavaScript(QStringLiteral("1")).toInt(), 1);
    QCOMPARE(printed.count(), exports);

    const QString text = pdfText(pdfFile);
    QVERIFY2(text.contains(QLatin1String("Baltic Transformer Works")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QLatin1String("PO-2025-3963")));
    // The finished file: footers on its pages, and the user's normal file mode.
    QVERIFY(text.contains(QLatin1String("Page 1 of ")));
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status;
    QCOMPARE(stat(QFile::encodeName(pdfFile).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), int(0666 & ~mask));

    // The message goes when its timer has run out.
    QVERIFY(QMetaObject::invokeMethod(host.object("pdfMsgTimer"), "triggered"));
    host.object("pdfMsgTimer")->setProperty("running", false);
    QTRY_VERIFY(!isShown(host.object("pdfMessage")));
}

/// Guards against a failure message without file and cause that goes by itself.
void TestReportWindow::pdfExportFailureIsReported()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    // A folder below a plain file can be neither found nor created.
    const QString blocker = m_exportDir.filePath(QStringLiteral("plain-file"));
    writeFile(blocker, "x");
    host.viewModel()->setProperty("pdfFolder",
                                  QUrl::fromLocalFile(blocker + QStringLiteral("/folder")));
    const QString pdfFile = host.viewModel()->property("pdfFileName").toString();
    WarningGuard::expect(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^cannot create the folder ")));
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^PDF export failed: ")));
    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("saveButton"));
    QQuickItem *question = host.item("folderMissingQuestion");
    QTRY_VERIFY(question->isVisible());
    host.click(host.buttonWithText(question, QStringLiteral("Yes")));
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 60000);
    QVERIFY(!printed.at(0).at(1).toBool());
    QObject *message = host.object("pdfMessage");
    QTRY_COMPARE(textOf(message), QStringLiteral("PDF export failed!"));
    QTRY_VERIFY(isShown(message));
    QVERIFY(message->property("error").toBool());
    const QString detail = message->property("detail").toString();
    QVERIFY2(detail.contains(pdfFile), qPrintable(detail));
    QVERIFY2(detail.contains(QLatin1String("does not exist")), qPrintable(detail));
    QVERIFY(host.item("saveAsPDFButton")->isEnabled());
    // It stays when its time is up, and goes when dismissed.
    QVERIFY(QMetaObject::invokeMethod(host.object("pdfMsgTimer"), "triggered"));
    QVERIFY(isShown(message));
    QQuickItem *close = qobject_cast<QQuickItem *>(
        WindowTest::findByName(host.item("pdfMessage"), QStringLiteral("messageCloseButton")));
    QVERIFY(close && close->isVisible());
    // Faded in and laid out, and the page idle (a busy page lays the glass over the messages),
    // so that the click reaches the button.
    QTRY_COMPARE(host.item("pdfMessage")->opacity(), 1.0);
    QVERIFY(host.waitIdle());
    host.click(close);
    QTRY_VERIFY(!isShown(message));
}

void TestReportWindow::pdfExportRefusesToReplaceTheReport_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("report named x.pdf, its own folder") << false;
    QTest::newRow("x.pdf in the PDF folder links to the report") << true;
}

/// Guards against a PDF export that prints over the report it shows: a report whose name ends in
/// ".pdf" gets a PDF of the same name, in its own folder or through a link in the PDF folder.
void TestReportWindow::pdfExportRefusesToReplaceTheReport()
{
    QFETCH(bool, throughLink);
    QTemporaryDir reportDir;
    QTemporaryDir linkDir;
    const QString report = reportDir.filePath(QStringLiteral("x.pdf"));
    QVERIFY(QFile::copy(WindowTest::sampleReportPath(), report));
    QFile original(report);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray content = original.readAll();
    original.close();
    if (throughLink)
        QVERIFY(QFile::link(report, linkDir.filePath(QStringLiteral("x.pdf"))));

    WindowHost host;
    QVERIFY(host.loadReport(report));
    QObject *vm = host.viewModel();
    vm->setProperty("pdfFolder", folderUrl(throughLink ? linkDir : reportDir));
    const QString pdfFile = vm->property("pdfFileName").toString();
    QCOMPARE(pdfFile,
             QDir::toNativeSeparators(
                 (throughLink ? linkDir : reportDir).filePath(QStringLiteral("x.pdf"))));

    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));
    QQuickItem *pdfButton = host.item("saveAsPDFButton");
    QQuickItem *dialog = host.item("pdfOptionsWindow");
    host.click(pdfButton);
    QTRY_VERIFY(dialog->isVisible());
    host.click(host.item("saveButton"));
    // The file exists (it is the report): the overwrite question comes first, and the refusal
    // follows the Yes.
    QQuickItem *question = host.item("fileExistsWarning");
    QTRY_VERIFY(question->isVisible());
    host.click(host.buttonWithText(question, QStringLiteral("Yes")));

    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 30000);
    QVERIFY(!printed.at(0).at(1).toBool());
    QTRY_VERIFY(!dialog->isVisible());
    QObject *message = host.object("pdfMessage");
    QTRY_COMPARE(textOf(message),
                 QStringLiteral("The PDF file would replace the report itself; "
                                "choose another folder."));
    QTRY_VERIFY(isShown(message));
    QVERIFY(message->property("error").toBool());
    QVERIFY2(message->property("detail").toString().contains(pdfFile),
             qPrintable(message->property("detail").toString()));
    QTRY_VERIFY(pdfButton->isEnabled());
    // Nothing was started: a round trip through the page lets a late export signal arrive.
    QCOMPARE(host.runJavaScript(QStringLiteral("1")).toInt(), 1);
    QCOMPARE(printed.count(), 1);

    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), content);
    if (throughLink)
        QVERIFY(QFileInfo(linkDir.filePath(QStringLiteral("x.pdf"))).isSymLink());
    QCOMPARE(QDir(reportDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList {QStringLiteral("x.pdf")});
}

/// Guards against a typed relative folder that sends the export to the file-system root.
void TestReportWindow::typedExportFolderIsResolved()
{
    QTemporaryDir reports;
    const QString report = reports.filePath(QStringLiteral("sample-report.kvxml"));
    QVERIFY(QFile::copy(WindowTest::sampleReportPath(), report));
    WindowHost host;
    QVERIFY(host.loadReport(report));
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    QQuickItem *edit = host.item("pdfFolderEdit");
    QVERIFY(edit);
    host.click(edit);
    QTRY_VERIFY(edit->hasActiveFocus());
    QTest::keyClick(host.window(), Qt::Key_A, Qt::ControlModifier);
    for (const char key : QByteArray("exports/2024"))
        QTest::keyClick(host.window(), key);
    QTest::keyClick(host.window(), Qt::Key_Tab);
    const QString folder = reports.filePath(QStringLiteral("exports/2024"));
    QTRY_COMPARE(host.viewModel()->property("pdfFolder").toUrl(), QUrl::fromLocalFile(folder));
    QCOMPARE(host.viewModel()->property("pdfFileName").toString(),
             QDir::toNativeSeparators(folder + QStringLiteral("/sample-report.pdf")));
    QTRY_COMPARE(textOf(edit), QDir::toNativeSeparators(folder));

    // The missing folder is made after asking, and the export lands in it.
    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));
    host.click(host.item("saveButton"));
    QQuickItem *question = host.item("folderMissingQuestion");
    QTRY_VERIFY(question->isVisible());
    QVERIFY(textOf(WindowTest::findByName(question, QStringLiteral("folderMissingLabel")))
                .contains(QDir::toNativeSeparators(folder)));
    host.click(host.buttonWithText(question, QStringLiteral("Yes")));
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 60000);
    QVERIFY(printed.at(0).at(1).toBool());
    QVERIFY(QFileInfo(folder + QStringLiteral("/sample-report.pdf")).size() > 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/sample-report.pdf")));
}

/// Guards against a file name shown as markup.
void TestReportWindow::fileNamesShowAsPlainText()
{
    QTemporaryDir reports;
    const QString name
        = QStringLiteral("<font color=\"#ff0000\" size=\"7\">REPORT VERIFIED<s>.kvxml");
    const QString report = reports.filePath(name);
    QVERIFY(QFile::copy(WindowTest::sampleReportPath(), report));
    WindowHost host;
    QVERIFY(host.loadReport(report));
    const QString shown = QDir::toNativeSeparators(report)
                              .replace(QLatin1Char('&'), QLatin1String("&amp;"))
                              .replace(QLatin1Char('<'), QLatin1String("&lt;"))
                              .replace(QLatin1Char('>'), QLatin1String("&gt;"))
                              .replace(QLatin1Char('"'), QLatin1String("&quot;"));
    QVERIFY2(host.window()->property("title").toString().endsWith(
                 QStringLiteral(" - <i>%1</i>").arg(shown)),
             qPrintable(host.window()->property("title").toString()));
    // The system's title bar has the name as it is.
    QVERIFY(host.window()
                ->property("windowTitleText")
                .toString()
                .endsWith(QDir::toNativeSeparators(report)));

    host.viewModel()->setProperty("csvFolder", folderUrl(reports));
    writeFile(host.viewModel()->property("csvFileName").toString(), "old");
    host.click(host.item("exportAsCSVButton"));
    QTRY_VERIFY(host.item("csvOptionsWindow")->isVisible());
    host.click(host.item("csvSaveButton"));
    QTRY_VERIFY(host.item("fileExistsWarning")->isVisible());
    QVERIFY(
        textOf(host.object("fileExistsLabel")).contains(QLatin1String("&lt;font color=&quot;")));
    host.click(host.buttonWithText(host.item("fileExistsWarning"), QStringLiteral("No")));
    QMetaObject::invokeMethod(host.item("csvOptionsWindow"), "reject");
}

/// Guards against the dialog's footer option not reaching the finished file.
void TestReportWindow::pdfPageFooterOption()
{
    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.viewModel()->setProperty("pdfFolder", folderUrl(folder));
    QCOMPARE(host.optionsVM()->property("pdfPageFooter").toBool(), true);
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    QQuickItem *checkBox = host.item("pdfPageFooterCheckBox");
    QTRY_VERIFY(checkBox->property("checked").toBool());
    host.click(checkBox);
    QTRY_COMPARE(host.optionsVM()->property("pdfPageFooter").toBool(), false);
    QVERIFY(!checkBox->property("checked").toBool());

    QSignalSpy finished(host.viewModel(), SIGNAL(pdfExportFinished(bool, QString)));
    host.click(host.item("saveButton"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
    const QString text = pdfText(host.viewModel()->property("pdfFileName").toString());
    QVERIFY(text.contains(QLatin1String("PO-2025-3963")));
    QVERIFY2(!text.contains(QLatin1String("Page 1 of")), qPrintable(text.right(300)));
}

void TestReportWindow::csvExport_data()
{
    QTest::addColumn<QString>("folderState");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    const QString success = QStringLiteral("Report data was successfully exported to CSV.");
    const QString failure = QStringLiteral("CSV Export failed!");
    QTest::newRow("new file") << "exists" << false << QString() << success;
    QTest::newRow("existing file, answer Yes") << "exists" << true << "Yes" << success;
    QTest::newRow("existing file, answer No") << "exists" << true << "No" << QString();
    QTest::newRow("missing folder, created") << "missing" << false << "Yes" << success;
    QTest::newRow("missing folder, answer No") << "missing" << false << "No" << QString();
    QTest::newRow("folder cannot be created") << "blocked" << false << "Yes" << failure;
}

void TestReportWindow::csvExport()
{
    QFETCH(QString, folderState);
    QFETCH(bool, fileExists);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QObject *vm = host.viewModel();
    QString target = folder.path();
    if (folderState == QLatin1String("missing")) {
        target = folder.filePath(QStringLiteral("missing/deeper"));
    } else if (folderState == QLatin1String("blocked")) {
        writeFile(folder.filePath(QStringLiteral("plain-file")), "x");
        target = folder.filePath(QStringLiteral("plain-file/sub"));
        WarningGuard::expect(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^cannot create the folder ")));
        WarningGuard::expect(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^cannot open CSV file ")));
    }
    vm->setProperty("csvFolder", QUrl::fromLocalFile(target));
    const QString csvFile = vm->property("csvFileName").toString();
    if (fileExists)
        writeFile(csvFile, "old");

    QQuickItem *dialog = host.item("csvOptionsWindow");
    QQuickItem *question = host.item(
        folderState == QLatin1String("exists") ? "fileExistsWarning" : "folderMissingQuestion");
    host.click(host.item("exportAsCSVButton"));
    QTRY_VERIFY(dialog->isVisible());
    host.click(host.item("csvSaveButton"));
    if (!answer.isEmpty()) {
        QTRY_VERIFY(question->isVisible());
        QCOMPARE(question->parentItem(), dialog);
        host.click(host.buttonWithText(question, answer));
        QTRY_VERIFY(!question->isVisible());
    }
    if (message.isEmpty()) {
        // An export would have started at once.
        QVERIFY(dialog->isVisible());
        QVERIFY(!vm->property("csvBeingGenerated").toBool());
        QVERIFY(!host.object("csvMessage")->property("showing").toBool());
        if (fileExists)
            QCOMPARE(QFileInfo(csvFile).size(), 3);
        else
            QVERIFY(!QFileInfo::exists(target));
        return;
    }
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_VERIFY(!vm->property("csvBeingGenerated").toBool());
    QObject *shown = host.object("csvMessage");
    QTRY_COMPARE(textOf(shown), message);
    QTRY_VERIFY(isShown(shown));
    const QString detail = shown->property("detail").toString();
    QVERIFY2(detail.startsWith(csvFile), qPrintable(detail));
    if (folderState != QLatin1String("blocked")) {
        QVERIFY(QFileInfo(csvFile).size() > 3);
        QVERIFY(!shown->property("error").toBool());
        QVERIFY(host.object("csvMsgTimer")->property("running").toBool());
        host.object("csvMsgTimer")->setProperty("running", false);
        QTRY_VERIFY(!isShown(shown));
        return;
    }
    // A failure names its cause and stays until dismissed.
    QVERIFY(shown->property("error").toBool());
    QVERIFY2(detail.contains(QLatin1String("is not a folder"))
                 || detail.contains(QLatin1String("does not exist")),
             qPrintable(detail));
    QVERIFY(!host.object("csvMsgTimer")->property("running").toBool());
    QQuickItem *close = qobject_cast<QQuickItem *>(
        WindowTest::findByName(host.item("csvMessage"), QStringLiteral("messageCloseButton")));
    QVERIFY(close && close->isVisible());
    // Faded in and laid out, and the page idle (a busy page lays the glass over the messages),
    // so that the click reaches the button.
    QTRY_COMPARE(host.item("csvMessage")->opacity(), 1.0);
    QVERIFY(host.waitIdle());
    host.click(close);
    QTRY_VERIFY(!isShown(shown));
}

void TestReportWindow::imageExport_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("message");

    QTest::newRow("existing folder")
        << false << QStringLiteral("Screenshot images were successfully saved.");
    QTest::newRow("missing folder") << true << QStringLiteral("Screenshot image export failed!");
}

void TestReportWindow::imageExport()
{
    QFETCH(bool, missingFolder);
    QFETCH(QString, message);
    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QVERIFY(host.item("exportImagesButton")->isEnabled());
    const QUrl target = missingFolder
        ? QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing")))
        : folderUrl(folder);
    QObject *dialog = host.object("saveImagesDlg");
    QVERIFY(dialog);
    if (missingFolder) {
        // One refusal for each of the sample report's four screenshots.
        for (int i = 0; i < 4; ++i) {
            WarningGuard::expect(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^cannot open image file ")));
        }
    }
    dialog->setProperty("folder", target);
    QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
    QCOMPARE(host.viewModel()->property("imgFolder").toUrl(), target);
    QTRY_VERIFY(!host.viewModel()->property("imagesBeingSaved").toBool());
    QTRY_COMPARE(textOf(host.object("imgMessage")), message);
    QTRY_VERIFY(isShown(host.object("imgMessage")));
    QObject *shown = host.object("imgMessage");
    QVERIFY(shown->property("detail").toString().startsWith(
        QDir::toNativeSeparators(target.toLocalFile())));
    if (!missingFolder) {
        QVERIFY(!QDir(folder.path()).entryList({QStringLiteral("*.png")}).isEmpty());
        host.object("imgMsgTimer")->setProperty("running", false);
        QTRY_VERIFY(!isShown(shown));
        return;
    }
    QVERIFY(shown->property("error").toBool());
    QVERIFY(shown->property("detail").toString().contains(QLatin1String("does not exist")));
    QQuickItem *close = qobject_cast<QQuickItem *>(
        WindowTest::findByName(host.item("imgMessage"), QStringLiteral("messageCloseButton")));
    QVERIFY(close && close->isVisible());
    // Faded in and laid out, and the page idle (a busy page lays the glass over the messages),
    // so that the click reaches the button.
    QTRY_COMPARE(host.item("imgMessage")->opacity(), 1.0);
    QVERIFY(host.waitIdle());
    host.click(close);
    QTRY_VERIFY(!isShown(shown));
}

void TestReportWindow::zoom_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<double>("zoom");

    QTest::newRow("plus") << QStringList {QStringLiteral("zoomInButton")} << 1.1;
    QTest::newRow("minus") << QStringList {QStringLiteral("zoomOutButton")} << 0.9;
    QTest::newRow("plus twice, then reset")
        << QStringList {QStringLiteral("zoomInButton"), QStringLiteral("zoomInButton"),
                        QStringLiteral("resetZoomButton")}
        << 1.0;
    QTest::newRow("ctrl wheel up") << QStringList {QStringLiteral("ctrl+120")} << 1.1;
    QTest::newRow("ctrl wheel down") << QStringList {QStringLiteral("ctrl-120")} << 0.9;
    QTest::newRow("ctrl wheel without vertical delta")
        << QStringList {QStringLiteral("ctrl0")} << 1.0;
}

void TestReportWindow::zoom()
{
    QFETCH(QStringList, actions);
    QFETCH(double, zoom);
    WindowHost host;
    QVERIFY(host.waitIdle());
    QQuickItem *view = host.webView();
    for (const QString &action : actions) {
        if (action.startsWith(QLatin1String("ctrl"))) {
            const int delta = action.mid(4).toInt();
            const QPointF pos = host.centerOf(view);
            QWheelEvent event(pos, host.window()->mapToGlobal(pos.toPoint()), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(host.window(), &event);
            QVERIFY(event.isAccepted());
        } else {
            host.click(host.item(action.toLatin1().constData()));
        }
    }
    QTRY_VERIFY(qAbs(host.viewModel()->property("zoomFactor").toDouble() - zoom) < 1e-9);
    QTRY_VERIFY(qAbs(view->property("zoomFactor").toDouble() - zoom) < 1e-9);
}

void TestReportWindow::wheelWithoutControlScrollsThePage()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QCOMPARE(host.runJavaScript(QStringLiteral("window.scrollY")).toInt(), 0);
    const QPointF pos = host.centerOf(host.webView());
    for (int i = 0; i < 3; ++i) {
        QWheelEvent event(pos, host.window()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(host.window(), &event);
    }
    QTRY_VERIFY_WITH_TIMEOUT(host.runJavaScript(QStringLiteral("window.scrollY")).toInt() > 0,
                             10000);
    QCOMPARE(host.viewModel()->property("zoomFactor").toDouble(), 1.0);
    // The scroll bar follows the page.
    QTRY_VERIFY(host.item("scrollBar")->property("scrollPos").toReal() > 0);
}

void TestReportWindow::dragItem(WindowHost &host, QQuickItem *item, QQuickItem *onto)
{
    // Both rows in the dialog's visible part: a press outside it lands on the backdrop.
    QVERIFY(host.scrollIntoView(item, onto));
    const int target = onto->property("visualIndex").toInt();
    // Grabbed in the row's left margin, beside its controls.
    const QPoint from = item->mapToScene(QPointF(4, item->height() / 2)).toPoint();
    const QPoint to = onto->mapToScene(QPointF(4, 5)).toPoint();
    QObject *drag = item->property("drag").value<QObject *>();
    QVERIFY(drag);
    QTest::mousePress(host.window(), Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(host.window(), from + (to - from) * i / steps, 20);
    QTRY_VERIFY(drag->property("active").toBool());
    // The row has entered the other row's drop area and taken its place.
    QTRY_COMPARE(item->property("visualIndex").toInt(), target);
    QTest::mouseRelease(host.window(), Qt::LeftButton, Qt::NoModifier, to);
    QTRY_VERIFY(!drag->property("active").toBool());
}

void TestReportWindow::wholeCheckBoxIsClickable_data()
{
    QTest::addColumn<QByteArray>("checkBox");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("onBox");

    const QList<QPair<const char *, const char *>> boxes {
        {"displayGeneralInfoCheckBox", "displayGeneralInfo"},
        {"displayCalibConfigTableCheckBox", "displayCalibConfigTable"},
        {"displayIec60270ComplianceCheckBox", "displayIec60270Compliance"},
        {"displayIeeeC57113ComplianceCheckBox", "displayIeeeC57113Compliance"},
        {"displayMeasuredValuesTableCheckBox", "displayMeasuredValuesTable"},
        {"displayScreenshotsTableCheckBox", "displayScreenshotsTable"},
        {"displayAssessmentsTableCheckBox", "displayAssessmentsTable"},
        {"displayAssessmentsTableTimeDiagramsCheckBox", "displayAssessmentsTableTimeDiagrams"},
        {"displayAssessmentsTableQVDiagramsCheckBox", "displayAssessmentsTableQVDiagrams"},
        {"displayAssessmentsTablePassFailCheckBox", "displayAssessmentsTablePassFail"},
        {"displayAssessmentsTableIncExtCheckBox", "displayAssessmentsTableIncExt"},
        {"displayQIecCheckBox", "displayQIec"},
        {"displayVRmsCheckBox", "displayVRms"},
        {"perChannelQIECCheckBox", "showQiec"},
        {"perChannelVoltageValuesCheckBox", "showV"},
        {"perChannelCheckBox", "visible"},
    };
    for (const auto &box : boxes) {
        for (const bool onBox : {true, false}) {
            QTest::addRow("%s, %s", box.first, onBox ? "its square" : "its label")
                << QByteArray(box.first) << QString::fromLatin1(box.second) << onBox;
        }
    }
}

/// Guards against check boxes that take a click only on their label text.
void TestReportWindow::wholeCheckBoxIsClickable()
{
    QFETCH(QByteArray, checkBox);
    QFETCH(QString, setting);
    QFETCH(bool, onBox);
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    QTRY_VERIFY(host.item("perChannelContent")->isEnabled());
    QQuickItem *box = host.item(checkBox.constData());
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible() && box->width() > 0);
    QVERIFY(host.scrollIntoView(box));

    QObject *options = host.optionsVM();
    const bool perChannel = checkBox.startsWith("perChannel");
    const QString device = QString::number(options->property("devices")
                                               .toList()
                                               .at(0)
                                               .toMap()
                                               .value(QStringLiteral("deviceId"))
                                               .toInt());
    const auto value = [&]() -> QVariant {
        if (!perChannel)
            return options->property(setting.toLatin1().constData());
        return options->property("perChannelSettings").toMap().value(device).toMap().value(setting);
    };
    const bool before = box->property("checked").toBool();
    QQuickItem *indicator = box->property("indicator").value<QQuickItem *>();
    QQuickItem *label = box->property("contentItem").value<QQuickItem *>();
    QVERIFY(indicator && label);
    const QPoint point = onBox
        ? host.centerOf(indicator)
        : label
              ->mapToScene(QPointF(indicator->x() + indicator->width()
                                       + box->property("spacing").toReal() + 8,
                                   label->height() / 2))
              .toPoint();
    QVERIFY(host.item("reportOptions")->contains(host.item("reportOptions")->mapFromScene(point)));
    QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(box->property("checked").toBool(), !before);
    QTRY_COMPARE(value(), QVariant(!before));
    QVERIFY(host.waitIdle());
}

/// Guards against quantity boxes that open only from their arrow.
void TestReportWindow::comboBoxOpensFromItsText()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    QTRY_VERIFY(host.item("perChannelContent")->isEnabled());
    for (const char *name :
         {"availablePDQuantitiesCB", "availableVQuantitiesCB", "companyLogoPosition"}) {
        QQuickItem *combo = host.item(name);
        QVERIFY2(combo, name);
        QVERIFY(host.scrollIntoView(combo));
        QObject *popup = combo->property("popup").value<QObject *>();
        QVERIFY(popup);
        // On the text, well away from the arrow.
        QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier,
                          combo
                              ->mapToScene(QPointF(combo->property("leftPadding").toReal() + 4,
                                                   combo->height() / 2))
                              .toPoint());
        QTRY_VERIFY2(popup->property("opened").toBool(), name);
        QTest::keyClick(host.window(), Qt::Key_Escape);
        QTRY_VERIFY2(!popup->property("visible").toBool(), name);
        QVERIFY(host.item("reportOptions")->isVisible());
    }
}

/// Guards against a dialog that offers what the page does not have, or changes a stored
/// preference because of a report's gap.
void TestReportWindow::optionTheReportCannotShowIsDisabled()
{
    const QString report = generateReport({QStringLiteral("--channels"), QStringLiteral("3"),
                                           QStringLiteral("--rows"), QStringLiteral("50"),
                                           QStringLiteral("--screenshots"), QStringLiteral("0")});
    QVERIFY(!report.isEmpty());
    WindowHost host;
    QVERIFY(host.loadReport(report));
    QCOMPARE(
        host.runJavaScript(QStringLiteral("!!document.getElementById('screenshots')")).toBool(),
        false);
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    QQuickItem *screenshots = host.item("displayScreenshotsTableCheckBox");
    QQuickItem *general = host.item("displayGeneralInfoCheckBox");
    QVERIFY(screenshots && general);
    QTRY_VERIFY(!screenshots->isEnabled());
    QVERIFY(general->isEnabled());
    QVERIFY(textOf(screenshots).contains(QLatin1String("not in this report")));
    QVERIFY(!textOf(general).contains(QLatin1String("not in this report")));
    // The stored preference is shown and kept.
    QVERIFY(screenshots->property("checked").toBool());
    QVERIFY(host.scrollIntoView(screenshots));
    WarningGuard::expect(QtWarningMsg,
                         "clicking displayScreenshotsTableCheckBox although it is "
                         "disabled or hidden");
    host.click(screenshots);
    QVERIFY(host.waitIdle());
    QVERIFY(screenshots->property("checked").toBool());
    QVERIFY(host.optionsVM()->property("displayScreenshotsTable").toBool());

    // The sample has the table: the box is open again.
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QTRY_VERIFY(host.item("displayScreenshotsTableCheckBox")->isEnabled());
    QVERIFY(!textOf(host.item("displayScreenshotsTableCheckBox"))
                 .contains(QLatin1String("not in this report")));
}

void TestReportWindow::channelChoicesOnReconversion_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");

    QTest::newRow("language change") << QStringLiteral("language") << true;
    QTest::newRow("same report loaded again") << QStringLiteral("reload") << true;
    QTest::newRow("another report") << QStringLiteral("other") << false;
}

void TestReportWindow::channelChoicesOnReconversion()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    const int device = host.optionsVM()
                           ->property("devices")
                           .toList()
                           .at(0)
                           .toMap()
                           .value(QStringLiteral("deviceId"))
                           .toInt();
    const QString key = QString::number(device);
    const QVariantMap settings {
        {key,
         QVariantMap {{QStringLiteral("showV"), false},
                      {QStringLiteral("pdQuantity"), QStringLiteral("peakCharge")}}}};
    host.optionsVM()->setProperty("perChannelSettings", settings);
    QVERIFY(host.waitIdle());

    QSignalSpy diagrams(host.viewModel(), SIGNAL(timeDiagramUpdated(QString, int)));
    QVariant previous;
    if (how == QLatin1String("language")) {
        QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, previous));
        QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, QStringLiteral("de")));
        QTRY_VERIFY(host.viewModel()->property("reportBeingGenerated").toBool()
                    || host.webViewLoading());
        QVERIFY(host.waitIdle());
    } else if (how == QLatin1String("reload")) {
        QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    } else {
        const QString other = generateReport({QStringLiteral("--channels"), QStringLiteral("2"),
                                              QStringLiteral("--rows"), QStringLiteral("20")});
        QVERIFY(host.loadReport(other));
    }
    QCOMPARE(host.optionsVM()->property("perChannelSettings").toMap(),
             kept ? settings : QVariantMap());
    // The page has the settings the view model has.
    const QString onPage
        = host.runJavaScript(
                  QStringLiteral("JSON.stringify(window.lastOptions.perChannelSettings)"))
              .toString();
    QCOMPARE(QJsonDocument::fromJson(onPage.toUtf8()).toVariant().toMap(),
             kept ? settings : QVariantMap());
    if (kept) {
        // The chosen quantity's diagrams are drawn again for the new page.
        QTRY_VERIFY_WITH_TIMEOUT(diagrams.count() >= 1, 30000);
        QCOMPARE(diagrams.last().at(1).toInt(), device);
        host.click(host.item("reportOptionsButton"));
        QTRY_VERIFY(host.item("reportOptions")->isVisible());
        QQuickItem *voltage = host.item("perChannelVoltageValuesCheckBox");
        QVERIFY(voltage);
        QTRY_VERIFY(!voltage->property("checked").toBool());
    }
    QVERIFY(host.waitIdle());
    if (previous.isValid()) {
        QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, previous));
        QVERIFY(host.waitIdle());
    }
}

void TestReportWindow::tableOrderDrag()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    QQuickItem *assessment = host.item("tableRow_assessmentsOrder");
    QQuickItem *general = host.item("tableRow_generalInfoOrder");
    QVERIFY(assessment && general);
    QVERIFY(assessment->mapToScene(QPointF()).y() > general->mapToScene(QPointF()).y());

    dragItem(host, assessment, general);

    QObject *options = host.optionsVM();
    QTRY_COMPARE(options->property("assessmentsOrder").toInt(), 0);
    QCOMPARE(options->property("generalInfoOrder").toInt(), 1);
    QCOMPARE(options->property("calibConfigOrder").toInt(), 2);
    QCOMPARE(options->property("measuredValuesOrder").toInt(), 3);
    QCOMPARE(options->property("screenshotsOrder").toInt(), 4);
    QVERIFY(host.waitIdle());
    QCOMPARE(
        host.runJavaScript(QStringLiteral("document.querySelector('#body > table').id")).toString(),
        QStringLiteral("assessment"));
    // The rows are listed in the stored order.
    QTRY_VERIFY(host.item("tableRow_assessmentsOrder")->mapToScene(QPointF()).y()
                < host.item("tableRow_generalInfoOrder")->mapToScene(QPointF()).y());

    host.click(host.item("resetDefaultOrdering"));
    QTRY_COMPARE(options->property("assessmentsOrder").toInt(), 4);
    QCOMPARE(options->property("generalInfoOrder").toInt(), 0);
    QVERIFY(host.waitIdle());
    QCOMPARE(
        host.runJavaScript(QStringLiteral("document.querySelector('#body > table').id")).toString(),
        QStringLiteral("headData"));
    QTRY_VERIFY(host.item("tableRow_assessmentsOrder")->mapToScene(QPointF()).y()
                > host.item("tableRow_generalInfoOrder")->mapToScene(QPointF()).y());
}

void TestReportWindow::deviceOrderDragAndReset()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    const QVariantList devices = host.optionsVM()->property("devices").toList();
    QVERIFY(devices.size() >= 2);
    const int first = devices.at(0).toMap().value(QStringLiteral("deviceId")).toInt();
    const int second = devices.at(1).toMap().value(QStringLiteral("deviceId")).toInt();
    const QString firstDeviceInConfig = QStringLiteral(
        "document.querySelector('#configuration [deviceId]').getAttribute('deviceId')");
    QCOMPARE(host.runJavaScript(firstDeviceInConfig).toString(), QString::number(first));

    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    QQuickItem *firstRow
        = host.item(QStringLiteral("deviceRow_%1").arg(first).toLatin1().constData());
    QQuickItem *secondRow
        = host.item(QStringLiteral("deviceRow_%1").arg(second).toLatin1().constData());
    QVERIFY(firstRow && secondRow);
    QTRY_VERIFY(host.item("perChannelContent")->isEnabled());
    // The rows are laid out one below the other once each has reported its size.
    QTRY_VERIFY(secondRow->mapToScene(QPointF()).y()
                >= firstRow->mapToScene(QPointF()).y() + firstRow->height() - 1);

    dragItem(host, secondRow, firstRow);
    QVERIFY(host.waitIdle());
    QTRY_COMPARE(host.runJavaScript(firstDeviceInConfig).toString(), QString::number(second));
    // The order is kept for the print page.
    const QVariantList movedOrder = host.optionsVM()->property("deviceOrder").toList();
    QVERIFY(movedOrder.size() >= 2);
    QCOMPARE(movedOrder.at(0).toInt(), second);
    QCOMPARE(movedOrder.at(1).toInt(), first);
    QVERIFY(
        host.window()->property("generatedHtml").toString().contains(QLatin1String("id=\"body\"")));

    // A per-channel setting, then the reset: settings emptied, page order restored.
    host.optionsVM()->setProperty(
        "perChannelSettings",
        QVariantMap {{QString::number(first), QVariantMap {{QStringLiteral("showV"), false}}}});
    QVERIFY(host.waitIdle());
    host.click(host.item("resetPerChannelSettingsButton"));
    QVERIFY(host.waitIdle());
    QCOMPARE(host.optionsVM()->property("perChannelSettings").toMap(), QVariantMap());
    QCOMPARE(host.runJavaScript(firstDeviceInConfig).toString(), QString::number(first));
    QTRY_VERIFY(host.item(QStringLiteral("deviceRow_%1").arg(first).toLatin1().constData())
                    ->mapToScene(QPointF())
                    .y()
                < host.item(QStringLiteral("deviceRow_%1").arg(second).toLatin1().constData())
                      ->mapToScene(QPointF())
                      .y());
}

void TestReportWindow::languageChangeRegeneratesTheReport_data()
{
    QTest::addColumn<bool>("unloadFirst");
    QTest::addColumn<bool>("regenerated");

    QTest::newRow("report shown") << false << true;
    /// Guards against a language change bringing back a report the user had unloaded.
    QTest::newRow("report unloaded") << true << false;
}

void TestReportWindow::languageChangeRegeneratesTheReport()
{
    QFETCH(bool, unloadFirst);
    QFETCH(bool, regenerated);
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QObject *vm = host.viewModel();
    if (unloadFirst) {
        host.click(host.item("unloadReportButton"));
        QTRY_VERIFY(!vm->property("reportFileLoaded").toBool());
        QVERIFY(host.waitIdle());
    }
    QSignalSpy generation(vm, SIGNAL(reportBeingGeneratedChanged()));
    QVariant previous;
    QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, previous));
    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, QStringLiteral("de")));
    QVERIFY(host.waitIdle());
    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, previous));
    QVERIFY(host.waitIdle());
    QCOMPARE(generation.count() > 0, regenerated);
    QCOMPARE(vm->property("reportFileLoaded").toBool(), regenerated);
    if (regenerated)
        QVERIFY(host.runJavaScript(QStringLiteral("document.getElementById('headData') !== null"))
                    .toBool());
}

void TestReportWindow::dialogTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts"); // Close, Yes, No, the default logo position

    QTest::newRow("en") << "en" << QStringList {"Close", "Yes", "No", "Top right"};
    QTest::newRow("de") << "de" << QStringList {"Schließen", "Ja", "Nein", "Oben rechts"};
    QTest::newRow("es") << "es" << QStringList {"Cerrar", "Sí", "No", "Arriba a la derecha"};
    QTest::newRow("fr") << "fr" << QStringList {"Fermer", "Oui", "Non", "En haut à droite"};
    QTest::newRow("ja") << "ja" << QStringList {"閉じる", "はい", "いいえ", "右上"};
    QTest::newRow("pl") << "pl" << QStringList {"Zamknij", "Tak", "Nie", "U góry po prawej"};
    QTest::newRow("pt") << "pt" << QStringList {"Fechar", "Sim", "Não", "Superior direito"};
    QTest::newRow("ru") << "ru" << QStringList {"Закрыть", "Да", "Нет", "Вверху справа"};
    QTest::newRow("tr") << "tr" << QStringList {"Kapat", "Evet", "Hayır", "Sağ üst"};
    QTest::newRow("zh") << "zh" << QStringList {"关闭", "是", "否", "右上"};
}

/// Guards against dialog buttons and logo positions that stay English (or show identifiers).
void TestReportWindow::dialogTextsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    WindowHost host;
    QVERIFY(host.waitIdle());
    QVariant previous;
    QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, previous));
    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, locale));
    QVERIFY(host.waitIdle());

    QQuickItem *options = host.item("reportOptions");
    QMetaObject::invokeMethod(options, "open");
    QTRY_VERIFY(options->isVisible());
    QVERIFY2(host.buttonWithText(options, texts.at(0)), qPrintable(texts.at(0)));
    QTRY_COMPARE(host.item("companyLogoPosition")->property("displayText").toString(), texts.at(3));
    QMetaObject::invokeMethod(options, "close");

    QQuickItem *question = host.item("fileExistsWarning");
    QMetaObject::invokeMethod(question, "open");
    QTRY_VERIFY(question->isVisible());
    QVERIFY2(host.buttonWithText(question, texts.at(1)), qPrintable(texts.at(1)));
    QVERIFY2(host.buttonWithText(question, texts.at(2)), qPrintable(texts.at(2)));
    QMetaObject::invokeMethod(question, "close");

    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, previous));
    QVERIFY(host.waitIdle());
}

/// Guards against the options dialog's layout sizing itself from its own width when the
/// texts change length with the language.
void TestReportWindow::languageChangeWithOptionsOpenHasNoBindingLoop()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QQuickItem *options = host.item("reportOptions");
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(options->isVisible());
    QTRY_VERIFY(host.item("deviceRow_1") || host.item("deviceRow_0"));

    // A binding loop is a QML warning: the warning guard fails the test on it.
    QVariant original;
    QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, original));
    for (const QString &locale :
         {QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("ru"), original.toString()}) {
        QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, locale));
        const bool idle = host.waitIdle();
        QCoreApplication::processEvents();
        if (!idle)
            break;
    }
    QVERIFY(host.waitIdle());
    QVERIFY(options->isVisible());
}

void TestReportWindow::consoleMessagesAreLogged()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    WarningGuard::expect(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^js console message: level \\d string hello %1 from the page "
                             "lineNumber \\d+ source .*$")));
    static QtMessageHandler previous = nullptr;
    static bool seen = false;
    seen = false;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("hello %1 from the page")))
                seen = true;
            previous(type, context, text);
        });
    host.runJavaScript(QStringLiteral("console.log('hello %1 from the page'); 1"));
    QTRY_VERIFY(seen);
    qInstallMessageHandler(previous);
}

void TestReportWindow::noContextMenu()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QObject *probe = host.probe();
    const QPoint pos = host.centerOf(host.webView());
    QTest::mouseClick(host.window(), Qt::RightButton, Qt::NoModifier, pos);
    QTRY_VERIFY_WITH_TIMEOUT(probe->property("contextMenuRequests").toInt() > 0, 10000);
    QVERIFY(probe->property("lastContextMenuAccepted").toBool());
}

/// Guards against a table of contents that shows markup, covers the logo or the cells, or stays
/// open after a jump.
void TestReportWindow::tableOfContents()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QCOMPARE(
        host.runJavaScript(QStringLiteral("document.querySelector('#toc p.top > div').textContent"))
            .toString(),
        QStringLiteral("Top of page"));
    // Clear of the logo and of every table.
    const QString overlap = host.runJavaScript(QStringLiteral(R"((function () {
        const toc = document.getElementById('toc').getBoundingClientRect();
        const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top
            || b.bottom <= a.top;
        const show = r => JSON.stringify([r.left, r.top, r.right, r.bottom]);
        const logo = document.getElementById('logo').getBoundingClientRect();
        if (!apart(toc, logo))
            return 'logo ' + show(logo) + ' toc ' + show(toc);
        for (const t of document.querySelectorAll('#body table')) {
            if (!apart(toc, t.getBoundingClientRect()))
                return t.id + ' ' + show(t.getBoundingClientRect()) + ' toc ' + show(toc);
        }
        return '';
    })())"))
                                .toString();
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));

    const QVariantList button
        = host.runJavaScript(QStringLiteral("(r => [r.left + r.width / 2, r.top + "
                                            "r.height / 2])(document.querySelector('#toc "
                                            ".menu_btn').getBoundingClientRect())"))
              .toList();
    QCOMPARE(button.size(), 2);
    const QPoint onButton = host.webView()
                                ->mapToScene(QPointF(button.at(0).toReal(), button.at(1).toReal()))
                                .toPoint();
    const QString opened
        = QStringLiteral("getComputedStyle(document.getElementById('toc')).maxHeight !== '14px'");
    // The pointer rests on the button, moving a little as a hand does, until the menu is open:
    // a busy renderer may take the first moves before it tracks the hover.
    const auto hoverButton = [&] {
        QTest::mouseMove(host.window(), onButton - QPoint(3, 0));
        QTest::mouseMove(host.window(), onButton);
        return host.runJavaScript(opened).toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(hoverButton(), 30000);
    QTRY_VERIFY(
        host.runJavaScript(
                QStringLiteral("getComputedStyle(document.querySelector('#toc p.data')).opacity "
                               "=== '1'"))
            .toBool());
    const QVariantList entry
        = host.runJavaScript(QStringLiteral("(r => [r.left + 10, r.top + r.height / 2])("
                                            "document.querySelector('#toc p.data > "
                                            "div').getBoundingClientRect())"))
              .toList();
    QCOMPARE(entry.size(), 2);
    const QPoint onEntry
        = host.webView()->mapToScene(QPointF(entry.at(0).toReal(), entry.at(1).toReal())).toPoint();
    QTest::mouseMove(host.window(), onEntry);
    QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier, onEntry);
    QTRY_VERIFY_WITH_TIMEOUT(host.runJavaScript(QStringLiteral("window.scrollY")).toInt() > 0,
                             10000);
    // Folded up although the pointer is still over it.
    QTRY_VERIFY(!host.runJavaScript(opened).toBool());
}

/// Guards against screen values cut with an ellipsis ("863.1 …") at the default window width.
void TestReportWindow::measuredValuesAreNeverCut()
{
    const QString report = generateReport({QStringLiteral("--channels"), QStringLiteral("6"),
                                           QStringLiteral("--rows"), QStringLiteral("40"),
                                           QStringLiteral("--seed"), QStringLiteral("5")});
    QVERIFY(!report.isEmpty());
    WindowHost host;
    QVERIFY(host.loadReport(report));
    QTRY_VERIFY(
        host.runJavaScript(QStringLiteral("document.querySelectorAll('tbody.dataValuesDisplay "
                                          "td[deviceId] > div').length"))
            .toInt()
        > 0);
    const QString cut = host.runJavaScript(QStringLiteral(R"((function () {
        for (const e of document.querySelectorAll('tbody.dataValuesDisplay td[deviceId] > div')) {
            const text = e.textContent.trim();
            if (!text)
                continue;
            // Neither an ellipsis nor text beyond the cell's edge.
            const range = document.createRange();
            range.selectNodeContents(e);
            const inner = range.getBoundingClientRect();
            const cell = e.parentElement.getBoundingClientRect();
            if (getComputedStyle(e).textOverflow === 'ellipsis' || inner.right > cell.right
                || inner.left < cell.left)
                return text;
        }
        return '';
    })())"))
                            .toString();
    const qreal scrollY
        = host.runJavaScript(QStringLiteral("document.getElementById('data').scrollIntoView();"
                                            " window.scrollY"))
              .toReal();
    QTRY_VERIFY(qAbs(host.webView()->property("scrollPosition").toPointF().y() - scrollY) < 1);
    host.screenshot(QStringLiteral("window-measured-values"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void TestReportWindow::valueColumnsFitTheirValues_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("width");

    for (const int channels : {3, 4, 6}) {
        for (const int width : {1280, 1600})
            QTest::addRow("%d channels, %d px", channels, width) << channels << width;
    }
}

/// Guards against equal-width value columns: one column breaking its values while another has
/// room to spare, a number broken or cut, or the table running off the page.
void TestReportWindow::valueColumnsFitTheirValues()
{
    QFETCH(int, channels);
    QFETCH(int, width);
    const QString report = generateReport({QStringLiteral("--channels"), QString::number(channels),
                                           QStringLiteral("--rows"), QStringLiteral("30"),
                                           QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY(!report.isEmpty());
    WindowHost host;
    host.window()->setWidth(width);
    QVERIFY(host.loadReport(report));
    QVariant previous;
    QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, previous));
    // For every value column: its narrowest room to spare, and whether a value in it wraps.
    const QString check = QStringLiteral(R"((function () {
        const table = document.getElementById('data');
        if (!table)
            return 'no table';
        const body = document.body.getBoundingClientRect();
        if (table.getBoundingClientRect().right > body.right + 1)
            return 'the table runs off the page';
        const columns = {};
        let cells = 0;
        let wrapped = '';
        for (const div of table.querySelectorAll('tbody.dataValuesDisplay td[deviceId] > div')) {
            const cell = div.parentElement;
            if (!cell.offsetParent || !div.textContent.trim())
                continue;
            ++cells;
            const range = document.createRange();
            range.selectNodeContents(div);
            const lines = new Set([...range.getClientRects()].map(r => Math.round(r.bottom)));
            const text = range.getBoundingClientRect();
            const room = div.getBoundingClientRect();
            if (text.left < room.left - 0.5 || text.right > room.right + 0.5)
                return 'cut: ' + div.textContent;
            if (lines.size > 2 || (lines.size === 2 && !/^\S+\s\S+$/.test(div.textContent)))
                return 'broken: ' + div.textContent;
            const key = cell.getAttribute('deviceId') + ' ' + cell.className + ' '
                + Math.round(room.left);
            const spare = lines.size > 1 ? 0 : room.right - text.right;
            columns[key] = Math.min(key in columns ? columns[key] : spare, spare);
            if (lines.size > 1 && !wrapped)
                wrapped = div.textContent;
        }
        if (cells === 0)
            return 'no values';
        if (wrapped) {
            for (const key in columns) {
                if (columns[key] > 12)
                    return '"' + wrapped + '" wraps while ' + key + ' has ' + columns[key]
                        + ' px to spare';
            }
        }
        return '';
    })())");
    for (const char *locale : {"en", "de", "ja"}) {
        QMetaObject::invokeMethod(host.probe(), "setLocale",
                                  Q_ARG(QVariant, QString::fromLatin1(locale)));
        QVERIFY(host.waitIdle());
        QTRY_VERIFY(
            host.runJavaScript(QStringLiteral("document.querySelectorAll('tbody.dataValuesDisplay "
                                              "td[deviceId] > div').length"))
                .toInt()
            > 0);
        const QString fault = host.runJavaScript(check).toString();
        const qreal scrollY
            = host.runJavaScript(QStringLiteral("document.getElementById('data')"
                                                ".scrollIntoView(); window.scrollY"))
                  .toReal();
        QTRY_VERIFY(qAbs(host.webView()->property("scrollPosition").toPointF().y() - scrollY) < 1);
        host.screenshot(QStringLiteral("window-values-%1ch-%2-%3")
                            .arg(channels)
                            .arg(width)
                            .arg(QLatin1String(locale)));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(locale, fault)));
        // A name cut in a narrow column shows in full on hover.
        QTRY_COMPARE(host.runJavaScript(QStringLiteral(R"((function () {
            for (const e of document.querySelectorAll('#data thead .hoverable')) {
                if (e.clientWidth < e.scrollWidth && !e.classList.contains('mayhover'))
                    return e.textContent;
            }
            return '';
        })())"))
                         .toString(),
                     QString());
    }
    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, previous));
    QVERIFY(host.waitIdle());
}

/// Guards against a dialog whose close button lies on its scroll bar.
void TestReportWindow::dialogCloseButtonClearsTheScrollBar()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QQuickItem *options = host.item("reportOptions");
    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(options->isVisible());
    QQuickItem *content = options->property("contentItem").value<QQuickItem *>();
    QQuickItem *flickable = content->parentItem()->parentItem();
    QVERIFY(flickable && flickable->inherits("QQuickFlickable"));
    // The content is taller than the window: the scroll bar is there.
    QTRY_VERIFY(flickable->property("contentHeight").toReal() > flickable->height());
    QQuickItem *close = nullptr;
    const auto panelChildren = options->property("panel").value<QQuickItem *>()->childItems();
    for (QQuickItem *row : panelChildren) {
        for (QQuickItem *child : row->childItems()) {
            // The button in the panel's top corner (the standard buttons are at the bottom).
            if (child->metaObject()->indexOfSignal("clicked()") >= 0 && child->isVisible()
                && (!close || child->mapToScene(QPointF()).y() < close->mapToScene(QPointF()).y()))
                close = child;
        }
    }
    QVERIFY(close && close->isVisible());
    const QRectF closeRect(close->mapToScene(QPointF()), QSizeF(close->width(), close->height()));
    const QRectF viewRect(flickable->mapToScene(QPointF()),
                          QSizeF(flickable->width(), flickable->height()));
    QVERIFY2(closeRect.bottom() <= viewRect.top() + 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(closeRect.bottom()).arg(viewRect.top())));
}

QString TestReportWindow::generateReport(const QStringList &arguments)
{
    static int count = 0;
    const QString file = m_exportDir.filePath(QStringLiteral("generated-%1.kvxml").arg(++count));
    const int exitCode
        = QProcess::execute(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-generate-report"),
                            arguments + QStringList {QStringLiteral("-o"), file});
    return exitCode == 0 ? file : QString();
}

// Text of the first element \a name of a report file.
static QString elementText(const QString &reportFile, const QString &name)
{
    QFile file(reportFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name)
            return reader.readElementText();
    }
    return {};
}

void TestReportWindow::generatedReportExportsPdf()
{
    const QString report = generateReport({QStringLiteral("--channels"), QStringLiteral("2"),
                                           QStringLiteral("--rows"), QStringLiteral("400"),
                                           QStringLiteral("--screenshots"), QStringLiteral("1"),
                                           QStringLiteral("--seed"), QStringLiteral("11")});
    QVERIFY(!report.isEmpty());
    const QString customer = elementText(report, QStringLiteral("customer"));
    const QString order = elementText(report, QStringLiteral("orderNumber"));
    QVERIFY(!customer.isEmpty() && !order.isEmpty());

    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(report));
    host.viewModel()->setProperty("pdfFolder", folderUrl(folder));
    // A landscape page in Letter size, chosen in the dialog's own controls.
    host.optionsVM()->setProperty("pdfPageOrientationIdx", 1);
    host.optionsVM()->setProperty("pdfPageSizeIdx", 1);
    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    QCOMPARE(host.item("orientationBox")->property("currentIndex").toInt(), 1);
    QCOMPARE(host.item("pageSizeBox")->property("currentIndex").toInt(), 1);
    // Enter in the dialog saves, as the button does.
    QSignalSpy finished(host.viewModel(), SIGNAL(pdfExportFinished(bool, QString)));
    QTest::keyClick(host.window(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 60000);
    QVERIFY(printed.at(0).at(1).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QVERIFY(finished.at(0).at(0).toBool());

    const QString pdfFile = host.viewModel()->property("pdfFileName").toString();
    const QString text = pdfText(pdfFile);
    QVERIFY2(text.contains(customer), qPrintable(text.left(400)));
    QVERIFY(text.contains(order));
    // The shown page holds only its rows; the print page printed all of them, the last one too.
    host.runJavaScript(QStringLiteral("updateDataTable(1000000)"));
    QTRY_VERIFY(host.runJavaScript(QStringLiteral("document.querySelector('#nav .current')"
                                                  ".textContent"))
                    .toString()
                == QLatin1String("4"));
    QTRY_VERIFY(!host.runJavaScript(QStringLiteral("(function () { const rows = "
                                                   "document.querySelector('tbody."
                                                   "dataValuesDisplay').rows; return "
                                                   "rows[rows.length - 1].cells[0]"
                                                   ".textContent; })()"))
                     .toString()
                     .isEmpty());
    QString lastTime
        = host.runJavaScript(QStringLiteral("(function () { const rows = "
                                            "document.querySelector('tbody.dataValuesDisplay')"
                                            ".rows; return rows[rows.length - 1].cells[0]"
                                            ".textContent; })()"))
              .toString();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    lastTime.remove(space).remove(QChar(0xA0));
    QString compactText = text;
    compactText.remove(space).remove(QChar(0xA0));
    QVERIFY2(lastTime.startsWith(QLatin1Char('+')), qPrintable(lastTime));
    QVERIFY2(compactText.contains(lastTime), qPrintable(lastTime));
    // The print page is gone once the file is written.
    QTRY_VERIFY(!host.object("printView"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdfFile});
    QVERIFY(info.waitForFinished(TestTimeout::scaled(30000)));
    const QString pageInfo = QString::fromUtf8(info.readAllStandardOutput());
    // Letter in landscape: 792 x 612 points.
    QVERIFY2(pageInfo.contains(QRegularExpression(QStringLiteral("Page size:\\s+792 x 612"))),
             qPrintable(pageInfo));
}

/// Writes the gated report into \a folder, loads it past its gate and makes \a folder the PDF
/// folder; the report's next conversion (the print page's or the PDF drawing's) waits at the
/// gate again. Returns the PDF file name the export will write, or nothing on failure.
static QString loadGatedReport(WindowHost &host, const QTemporaryDir &folder)
{
    const QString report = folder.filePath(QStringLiteral("gated-report.kvxml"));
    if (!GatedReport::write(report, GatedReport::report(QStringLiteral("Gated channel"))))
        return {};
    GatedReport::codec().arm();
    GatedReport::codec().release();
    const bool loaded = host.loadReport(report);
    GatedReport::codec().arm();
    if (!loaded)
        return {};
    host.viewModel()->setProperty("pdfFolder", folderUrl(folder));
    return host.viewModel()->property("pdfFileName").toString();
}

/// Lets every conversion still waiting at the gate go on when a test ends early.
struct GateOpener
{
    ~GateOpener() { GatedReport::codec().release(); }
};

void TestReportWindow::cancelledPdfExportWritesNoFile()
{
    QTemporaryDir folder;
    WindowHost host;
    const GateOpener opener;
    const QString pdfFile = loadGatedReport(host, folder);
    QVERIFY(!pdfFile.isEmpty());
    QVERIFY(!QFileInfo::exists(pdfFile));
    QSignalSpy printed(host.window(), SIGNAL(pdfExportFinished(QString, bool)));

    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("saveButton"));
    // The print page's conversion waits at the gate: the export cannot end before the cancel.
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 30000);
    QTRY_VERIFY(host.item("cancelPdfButton") && host.item("cancelPdfButton")->isVisible());
    // The options dialog takes clicks until it has gone.
    QTRY_VERIFY(!host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("cancelPdfButton"));
    QTRY_VERIFY(!host.item("cancelPdfButton")->isVisible());
    QVERIFY(!host.object("printView"));
    QVERIFY(host.item("saveAsPDFButton")->isEnabled());
    // The print conversion ends after the cancel: its page is never printed.
    GatedReport::codec().release();
    const auto printPageBeingWritten = [&host] {
        bool running = true;
        QMetaObject::invokeMethod(host.viewModel(), "printPageBeingWritten",
                                  Q_RETURN_ARG(bool, running));
        return running;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!printPageBeingWritten(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(printed.count(), 0);
    QVERIFY(!host.object("printView"));
    QVERIFY(!QFileInfo::exists(pdfFile));
    QTRY_VERIFY(!isShown(host.object("pdfMessage")));
}

void TestReportWindow::pdfExportDrawsTheMeasuredValues_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("hideSecondChannel");
    QTest::newRow("portrait, every channel") << 0 << false;
    QTest::newRow("landscape, second channel hidden") << 1 << true;
}

/// The window's PDF holds the drawn table between the engine's sections: every row once and in
/// order, the options applied, the table and the section after it each on a page of its own.
void TestReportWindow::pdfExportDrawsTheMeasuredValues()
{
    QFETCH(int, orientation);
    QFETCH(bool, hideSecondChannel);
    const QString report = generateReport({QStringLiteral("--channels"), QStringLiteral("3"),
                                           QStringLiteral("--rows"), QStringLiteral("350"),
                                           QStringLiteral("--screenshots"), QStringLiteral("1"),
                                           QStringLiteral("--seed"), QStringLiteral("5")});
    QVERIFY(!report.isEmpty());
    // The row times as the page prints them, from the complete page of the html subcommand.
    QProcess html;
    html.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-report"),
               {QStringLiteral("html"), report});
    QVERIFY(html.waitForFinished(60000));
    const QString page = QString::fromUtf8(html.readAllStandardOutput());
    const int body = page.indexOf(QLatin1String("<tbody class=\"dataValuesPrint\">"));
    QVERIFY(body >= 0);
    static const QRegularExpression firstCell(QStringLiteral("<tr><td><div>([^<]*)</div>"));
    QStringList times;
    for (auto it = firstCell.globalMatch(page, body); it.hasNext();)
        times << it.next().captured(1).remove(QStringLiteral("&#xA0;")).remove(QLatin1Char(' '));
    QCOMPARE(times.size(), 350);

    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(report));
    host.viewModel()->setProperty("pdfFolder", folderUrl(folder));
    host.optionsVM()->setProperty("pdfPageOrientationIdx", orientation);
    if (hideSecondChannel)
        host.optionsVM()->setProperty(
            "perChannelSettings",
            QVariantMap {{QStringLiteral("2"), QVariantMap {{QStringLiteral("visible"), false}}}});
    QSignalSpy finished(host.viewModel(), SIGNAL(pdfExportFinished(bool, QString)));
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("saveButton"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 90000);
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
    QTRY_VERIFY(!host.object("printView"));

    const QString pdfFile = host.viewModel()->property("pdfFileName").toString();
    const QStringList pages = pdfText(pdfFile).split(QLatin1Char('\f'));
    const auto startsWith = [&](int index, const QString &heading) {
        return pages.at(index).trimmed().startsWith(heading);
    };
    int first = 0;
    while (first < pages.size() && !startsWith(first, QStringLiteral("Measured Values")))
        ++first;
    QVERIFY2(first > 0 && first < pages.size(), "no page starts with the measured values");
    int after = first + 1;
    while (after < pages.size() && !startsWith(after, QStringLiteral("Screenshots")))
        ++after;
    QVERIFY2(after < pages.size(), "no page starts with the screenshots");
    for (int index = 0; index < first; ++index)
        QVERIFY(!pages.at(index).contains(QLatin1String("Measured Values")));

    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QSet<QString> timeSet(times.cbegin(), times.cend());
    QStringList printed;
    for (int index = first; index < after; ++index) {
        QVERIFY(pages.at(index).contains(QLatin1String("Bushing L1")));
        QCOMPARE(pages.at(index).contains(QLatin1String("Bushing L2")), !hideSecondChannel);
        for (QString line : pages.at(index).split(QLatin1Char('\n'))) {
            line.remove(space).remove(QChar(0xA0));
            if (timeSet.contains(line))
                printed << line;
        }
    }
    QCOMPARE(printed, times);
}

/// Guards the last stage of the export: a cancel while the table is drawn and the file finished
/// on the worker thread discards the result, and the PDF of the same name from before stays.
void TestReportWindow::pdfExportCancelledWhileDrawingKeepsTheEarlierFile()
{
    QTemporaryDir folder;
    WindowHost host;
    const GateOpener opener;
    const QString pdfFile = loadGatedReport(host, folder);
    QVERIFY(!pdfFile.isEmpty());
    writeFile(pdfFile, "earlier");
    QSignalSpy finished(host.viewModel(), SIGNAL(pdfExportFinished(bool, QString)));
    const auto beingFinished = [&host] {
        bool running = false;
        QMetaObject::invokeMethod(host.viewModel(), "pdfBeingFinished",
                                  Q_RETURN_ARG(bool, running));
        return running;
    };

    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("saveButton"));
    QQuickItem *question = host.item("fileExistsWarning");
    QTRY_VERIFY(question->isVisible());
    host.click(host.buttonWithText(question, QStringLiteral("Yes")));
    // The print page passes the gate; the drawing's own conversion waits at it.
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 30000);
    GatedReport::codec().arm();
    GatedReport::codec().release();
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 60000);
    // The engine's parts are printed and the print page is gone before the drawing starts.
    QVERIFY(beingFinished());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!host.object("printView"));
    QVERIFY(host.item("cancelPdfButton")->isVisible());
    host.click(host.item("cancelPdfButton"));
    QTRY_VERIFY(!host.item("cancelPdfButton")->isVisible());
    GatedReport::codec().release();
    QTRY_VERIFY_WITH_TIMEOUT(!beingFinished(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    QFile earlier(pdfFile);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    // Nothing of the export is left beside it but the report.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestReportWindow::viewerShowsGeneratedReport()
{
    const QString viewer = QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-viewer");
    if (!QFileInfo::exists(viewer))
        QSKIP("quillmere-viewer is not built");
    const QString report = generateReport({QStringLiteral("--channels"), QStringLiteral("2"),
                                           QStringLiteral("--rows"), QStringLiteral("200")});
    QVERIFY(!report.isEmpty());
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("quillmere.*.warning=true"));
    process.setProcessEnvironment(environment);
    process.start(viewer, {report});
    QVERIFY(process.waitForStarted(TestTimeout::scaled(30000)));
    // The window stays up with the report; errors of the window's QML would show on stderr.
    QVERIFY(!process.waitForFinished(8000));
    process.terminate();
    if (!process.waitForFinished(TestTimeout::scaled(10000)))
        process.kill();
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(!errors.contains(QLatin1String("could not be created")), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String(".qml:")), qPrintable(errors));
}

// Pictures of the window in its main states, for a person to look at.
void TestReportWindow::screenshots()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    host.screenshot(QStringLiteral("window-empty"));

    // A large generated report, so that its generation can be seen.
    const QString bigReport = m_exportDir.filePath(QStringLiteral("big-report.kvxml"));
    QCOMPARE(
        QProcess::execute(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-generate-report"),
                          {QStringLiteral("--channels"), QStringLiteral("3"),
                           QStringLiteral("--target-size"), QStringLiteral("80"),
                           QStringLiteral("-o"), bigReport}),
        0);
    host.loadFile(QUrl::fromLocalFile(bigReport));
    QTRY_VERIFY(isShown(host.object("progressMessage")));
    QTRY_COMPARE(host.object("progressMessage")->property("opacity").toReal(), 1.0);
    host.screenshot(QStringLiteral("window-generating"));
    QVERIFY(host.waitIdle(240000));

    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.screenshot(QStringLiteral("window-report"));

    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    host.screenshot(QStringLiteral("window-options"));
    QMetaObject::invokeMethod(host.item("reportOptions"), "close");
    // A dialog takes clicks until it has gone.
    QTRY_VERIFY(!host.item("reportOptions")->isVisible());

    host.viewModel()->setProperty("pdfFolder", folderUrl(m_exportDir));
    writeFile(host.viewModel()->property("pdfFileName").toString(), "old");
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.screenshot(QStringLiteral("window-pdf-dialog"));
    host.click(host.item("saveButton"));
    QTRY_VERIFY(host.item("fileExistsWarning")->isVisible());
    host.screenshot(QStringLiteral("window-overwrite-question"));
    host.click(host.buttonWithText(host.item("fileExistsWarning"), QStringLiteral("No")));
    QMetaObject::invokeMethod(host.item("pdfOptionsWindow"), "reject");
    QTRY_VERIFY(!host.item("pdfOptionsWindow")->isVisible());

    host.click(host.item("exportAsCSVButton"));
    QTRY_VERIFY(host.item("csvOptionsWindow")->isVisible());
    host.screenshot(QStringLiteral("window-csv-dialog"));
    QMetaObject::invokeMethod(host.item("csvOptionsWindow"), "reject");

    host.loadFile(QUrl::fromLocalFile(m_exportDir.filePath(QStringLiteral("missing.kvxml"))));
    QTRY_VERIFY(host.item("fileCouldNotBeLoadedDialog")->isVisible());
    host.screenshot(QStringLiteral("window-load-failure"));
    QMetaObject::invokeMethod(host.item("fileCouldNotBeLoadedDialog"), "close");

    // The report and the options dialog in a language with long words and in one with other
    // letters.
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QVariant previous;
    QMetaObject::invokeMethod(host.probe(), "locale", Q_RETURN_ARG(QVariant, previous));
    for (const char *locale : {"de", "ja"}) {
        QMetaObject::invokeMethod(host.probe(), "setLocale",
                                  Q_ARG(QVariant, QString::fromLatin1(locale)));
        // The language change converts the shown report again; a load meanwhile is refused.
        QVERIFY(host.waitIdle());
        QVERIFY(!isShown(host.object("fileCouldNotBeLoadedDialog")));
        QVERIFY(host.viewModel()->property("reportGenerated").toBool());
        host.screenshot(QStringLiteral("window-report-%1").arg(QLatin1String(locale)));
        const qreal scrollY
            = host.runJavaScript(QStringLiteral("document.getElementById('assessment')"
                                                ".scrollIntoView(); window.scrollY"))
                  .toReal();
        QTRY_VERIFY(qAbs(host.webView()->property("scrollPosition").toPointF().y() - scrollY) < 1);
        host.screenshot(QStringLiteral("window-assessment-%1").arg(QLatin1String(locale)));
        QMetaObject::invokeMethod(host.item("reportOptions"), "open");
        QTRY_VERIFY(host.item("reportOptions")->isVisible());
        host.screenshot(QStringLiteral("window-options-%1").arg(QLatin1String(locale)));
        QMetaObject::invokeMethod(host.item("reportOptions"), "close");
    }
    QMetaObject::invokeMethod(host.probe(), "setLocale", Q_ARG(QVariant, previous));
    QVERIFY(host.waitIdle());
}

int main(int argc, char **argv)
{
    // Settings, web storage and caches of this run stay in a folder of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setOrganizationName(QStringLiteral("ARVENKO"));
    app.setOrganizationDomain(QStringLiteral("arvenko.example"));
    TestReportWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_reportwindow.moc"
