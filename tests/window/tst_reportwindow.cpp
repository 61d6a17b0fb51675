// The report window with its real view model, converter and web engine, offscreen: button
// states, progress texts, loading a report, options, diagrams, exports, zoom and the drag
// orderings of the options dialog.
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
    if (!process.waitForFinished(30000))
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
    void optionsChangeReappliesPage_data();
    void optionsChangeReappliesPage();
    void perChannelQuantityReplacesDiagrams();

    void pdfExport_data();
    void pdfExport();
    void pdfExportFailureIsReported();
    void pdfPageFooterOption();
    void csvExport_data();
    void csvExport();
    void imageExport_data();
    void imageExport();

    void zoom_data();
    void zoom();
    void wheelWithoutControlScrollsThePage();

    void tableOrderDrag();
    void deviceOrderDragAndReset();

    void languageChangeRegeneratesTheReport_data();
    void languageChangeRegeneratesTheReport();
    void consoleMessagesAreLogged();
    void noContextMenu();

    void generatedReportExportsPdf();
    void viewerShowsGeneratedReport();

    void screenshots();

private:
    QString generateReport(const QStringList &arguments);
    void bringInto(WindowHost &host, ReportState state, std::unique_ptr<WorkerBlock> &held);
    void dragItem(WindowHost &host, QQuickItem *item, QPoint to);

    QTemporaryDir m_exportDir;
};

void TestReportWindow::initTestCase()
{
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

    QSignalSpy printed(host.webView(), SIGNAL(pdfPrintingFinished(QString, bool)));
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
        QTest::qWait(500);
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
    QTest::qWait(1000);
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

void TestReportWindow::pdfExportFailureIsReported()
{
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.viewModel()->setProperty(
        "pdfFolder", QUrl::fromLocalFile(m_exportDir.filePath(QStringLiteral("missing/folder"))));
    // The page prints into a temporary file; writing the finished file into the missing
    // folder fails.
    QSignalSpy finished(host.viewModel(), SIGNAL(pdfExportFinished(bool, QString)));
    host.click(host.item("saveAsPDFButton"));
    QTRY_VERIFY(host.item("pdfOptionsWindow")->isVisible());
    host.click(host.item("saveButton"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY(!finished.at(0).at(0).toBool());
    QVERIFY2(finished.at(0).at(1).toString().contains(QLatin1String("missing/folder")),
             qPrintable(finished.at(0).at(1).toString()));
    QTRY_COMPARE(textOf(host.object("pdfMessage")), QStringLiteral("PDF export failed!"));
    QTRY_VERIFY(isShown(host.object("pdfMessage")));
    QVERIFY(host.item("saveAsPDFButton")->isEnabled());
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
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    const QString success = QStringLiteral("Report data was successfully exported to CSV.");
    QTest::newRow("new file") << false << false << QString() << success;
    QTest::newRow("existing file, answer Yes") << false << true << QStringLiteral("Yes") << success;
    QTest::newRow("existing file, answer No") << false << true << QStringLiteral("No") << QString();
    QTest::newRow("missing folder")
        << true << false << QString() << QStringLiteral("CSV Export failed!");
}

void TestReportWindow::csvExport()
{
    QFETCH(bool, missingFolder);
    QFETCH(bool, fileExists);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QTemporaryDir folder;
    WindowHost host;
    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    QObject *vm = host.viewModel();
    vm->setProperty("csvFolder",
                    missingFolder ? QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing")))
                                  : folderUrl(folder));
    const QString csvFile = vm->property("csvFileName").toString();
    if (fileExists)
        writeFile(csvFile, "old");

    QQuickItem *dialog = host.item("csvOptionsWindow");
    QQuickItem *question = host.item("fileExistsWarning");
    host.click(host.item("exportAsCSVButton"));
    QTRY_VERIFY(dialog->isVisible());
    host.click(host.item("csvSaveButton"));
    if (fileExists) {
        QTRY_VERIFY(question->isVisible());
        QCOMPARE(question->parentItem(), dialog);
        host.click(host.buttonWithText(question, answer));
        QTRY_VERIFY(!question->isVisible());
    }
    if (message.isEmpty()) {
        QVERIFY(dialog->isVisible());
        QTest::qWait(300);
        QVERIFY(!isShown(host.object("csvMessage")));
        QCOMPARE(QFileInfo(csvFile).size(), 3);
        return;
    }
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_VERIFY(!vm->property("csvBeingGenerated").toBool());
    QTRY_COMPARE(textOf(host.object("csvMessage")), message);
    QTRY_VERIFY(isShown(host.object("csvMessage")));
    QVERIFY(host.object("csvMsgTimer")->property("running").toBool());
    if (!missingFolder)
        QVERIFY(QFileInfo(csvFile).size() > 3);

    host.object("csvMsgTimer")->setProperty("running", false);
    QTRY_VERIFY(!isShown(host.object("csvMessage")));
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
    dialog->setProperty("folder", target);
    QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
    QCOMPARE(host.viewModel()->property("imgFolder").toUrl(), target);
    QTRY_VERIFY(!host.viewModel()->property("imagesBeingSaved").toBool());
    QTRY_COMPARE(textOf(host.object("imgMessage")), message);
    QTRY_VERIFY(isShown(host.object("imgMessage")));
    if (!missingFolder)
        QVERIFY(!QDir(folder.path()).entryList({QStringLiteral("*.png")}).isEmpty());
    host.object("imgMsgTimer")->setProperty("running", false);
    QTRY_VERIFY(!isShown(host.object("imgMessage")));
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

void TestReportWindow::dragItem(WindowHost &host, QQuickItem *item, QPoint to)
{
    // Grabbed in the row's left margin, beside its controls.
    const QPoint from = item->mapToScene(QPointF(4, item->height() / 2)).toPoint();
    QTest::mousePress(host.window(), Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(host.window(), from + (to - from) * i / steps, 20);
    }
    QTest::qWait(100);
    QTest::mouseRelease(host.window(), Qt::LeftButton, Qt::NoModifier, to);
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

    dragItem(host, assessment, general->mapToScene(QPointF(4, 5)).toPoint());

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

    dragItem(host, secondRow, firstRow->mapToScene(QPointF(4, 5)).toPoint());
    QVERIFY(host.waitIdle());
    QTRY_COMPARE(host.runJavaScript(firstDeviceInConfig).toString(), QString::number(second));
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

void TestReportWindow::consoleMessagesAreLogged()
{
    WindowHost host;
    QVERIFY(host.waitIdle());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^js console message: level \\d string hello %1 from the page "
                             "lineNumber \\d+ source .*$")));
    host.runJavaScript(QStringLiteral("console.log('hello %1 from the page'); 1"));
    QTest::qWait(500);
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
    QSignalSpy printed(host.webView(), SIGNAL(pdfPrintingFinished(QString, bool)));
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
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdfFile});
    QVERIFY(info.waitForFinished(30000));
    const QString pageInfo = QString::fromUtf8(info.readAllStandardOutput());
    // Letter in landscape: 792 x 612 points.
    QVERIFY2(pageInfo.contains(QRegularExpression(QStringLiteral("Page size:\\s+792 x 612"))),
             qPrintable(pageInfo));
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
    QVERIFY(process.waitForStarted());
    // The window stays up with the report; errors of the window's QML would show on stderr.
    QVERIFY(!process.waitForFinished(8000));
    process.terminate();
    if (!process.waitForFinished(10000))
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
    QTest::qWait(600);
    host.screenshot(QStringLiteral("window-generating"));
    QVERIFY(host.waitIdle(240000));

    QVERIFY(host.loadReport(WindowTest::sampleReportPath()));
    host.screenshot(QStringLiteral("window-report"));

    host.click(host.item("reportOptionsButton"));
    QTRY_VERIFY(host.item("reportOptions")->isVisible());
    host.screenshot(QStringLiteral("window-options"));
    QMetaObject::invokeMethod(host.item("reportOptions"), "close");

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

    host.click(host.item("exportAsCSVButton"));
    QTRY_VERIFY(host.item("csvOptionsWindow")->isVisible());
    host.screenshot(QStringLiteral("window-csv-dialog"));
    QMetaObject::invokeMethod(host.item("csvOptionsWindow"), "reject");

    host.loadFile(QUrl::fromLocalFile(m_exportDir.filePath(QStringLiteral("missing.kvxml"))));
    QTRY_VERIFY(host.item("fileCouldNotBeLoadedDialog")->isVisible());
    host.screenshot(QStringLiteral("window-load-failure"));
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
