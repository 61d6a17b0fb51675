// The report window: command buttons, export status messages, the report page with its scroll
// bar, the progress overlay shown while a report is generated, and the dialogs for loading,
// options and exports. The view model exists only while the window is visible.
import QtQuick 2.9
import QtQuick.Window 2.0
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import QtWebEngine 1.10
import QtGraphicalEffects 1.0
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0
import ARVENKO.Quillmere.ReportViewer 1.0
import "private"

ARVENKOThemedWindow {
    id: root

    property alias viewModel: viewModelLoader.item
    property alias viewModelLoader: viewModelLoader
    property alias loadFileDlg: loadReportFileDlg
    property alias generatedHtml: webView.generatedHtml
    // No page load, conversion or page script of the window is under way. A host that ends the
    // program waits for it: the web engine answers a pending script even while the QML engine
    // is going away.
    readonly property bool pageIdle: !webView.loading && webView.webViewReady === 0
                                     && !(viewModel && viewModel.reportBeingGenerated)

    // A PDF export has ended: the file written, or not (failed, refused).
    signal pdfExportFinished(string filePath, bool success)

    // Loads the report at the URL file; a file that cannot be loaded is named in a dialog.
    function loadFile(file) {
        if (!viewModel)
            return;
        viewModel.setReportFile(file);
        if (!viewModel.loadReportFile()) {
            fileCouldNotBeLoadedDialog.file = file;
            fileCouldNotBeLoadedDialog.open();
        }
    }

    // Fills %1, %2, ... of template in one pass, so that a value containing "%n" stays as it is.
    function fillTemplate(template, values) {
        return template.replace(/%(\d+)/g, function (match, number) {
            var i = parseInt(number, 10) - 1;
            return i >= 0 && i < values.length ? String(values[i]) : match;
        });
    }

    // text with its markup characters written as entities: a file name shown in rich or
    // styled text reads as it is, never as markup.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;");
    }

    function prettyFileName(url) {
        return viewModel ? viewModel.prettyPrintUrl(url) : String(url);
    }

    // Enabled state of the PDF button outside an export; also restored after one.
    function pdfExportPossible() {
        return !!viewModel && viewModel.reportFileLoaded && !viewModel.reportBeingGenerated
                && !viewModel.notAReport && !webView.loading;
    }

    // Asks whether fileUrl may be overwritten, above dialog. The two answers belong to this one
    // request: whichever is given, neither stays connected to the question afterwards.
    function askOverwrite(dialog, fileUrl, onYes, onNo) {
        fileExistsWarning.fileUrl = fileUrl;
        ask(fileExistsWarning, dialog, onYes, onNo);
    }

    // Runs onReady once folderUrl exists: a missing folder is created after asking (onNo when
    // the user declines). A folder that cannot be created lets the export fail with its cause.
    function whenFolderReady(dialog, folderUrl, onReady, onNo) {
        if (viewModel.folderExists(folderUrl)) {
            onReady();
            return;
        }
        folderMissingQuestion.folderUrl = folderUrl;
        ask(folderMissingQuestion, dialog, function () {
            viewModel.createFolder(folderUrl);
            onReady();
        }, onNo);
    }

    // Runs exportNow from dialog once the destination is settled: a missing folder created, an
    // existing file to be replaced. Declining a question leaves the dialog open.
    function exportWhenConfirmed(dialog, folderUrl, fileName, fileUrl, exportNow) {
        var stay = function () { dialog.forceActiveFocus(); };
        whenFolderReady(dialog, folderUrl, function () {
            if (viewModel.fileExists(fileName))
                askOverwrite(dialog, fileUrl, exportNow, stay);
            else
                exportNow();
        }, stay);
    }

    function ask(question, dialog, onYes, onNo) {
        var yes, no;
        var detach = function () {
            question.accepted.disconnect(yes);
            question.rejected.disconnect(no);
        };
        yes = function () {
            detach();
            onYes();
        };
        no = function () {
            detach();
            onNo();
        };
        question.parent = dialog;
        question.accepted.connect(yes);
        question.rejected.connect(no);
        question.open();
    }

    // The page's data for the finished PDF (footer, outline, document information) are read
    // from the print page before printing.
    property var pdfPageData: null
    // The engine's prints still to make of the print page; the view model draws the measured
    // values and finishes the PDF from them into pdfFileName.
    property var pdfParts: []

    // The PDF is printed from a print page of its own (the shown page holds only the shown rows),
    // loaded in an offscreen view of its own profile that goes after printing. The engine prints
    // the sections before and after the measured values; those are drawn apart from the page.
    function exportPdf() {
        // Never print over the report the page comes from.
        if (viewModel.isReportFile(viewModel.pdfFileName)) {
            pdfOptionsWindow.close();
            pdfMessage.failure = qsTr("The PDF file would replace the report itself; choose another folder.");
            pdfMessage.file = viewModel.pdfFileName;
            finishPdfExport(false);
            return;
        }
        pdfOptionsWindow.close();
        pdfMessage.failure = "";
        // The measured values are drawn: only the engine's sections need the memory checked.
        if (!viewModel.printFits()) {
            pdfMessage.failure = qsTr("Too little memory is available to print the report here.");
            finishPdfExport(false);
            return;
        }
        pdfMessage.success = true;
        pdfMessage.file = viewModel.pdfFileName;
        pdfMessage.showing = true;
        pdfMessage.printing = true;
        viewModel.installSchemeHandler(printProfile);
        if (!viewModel.startPrintPage())
            finishPdfExport(false);
    }

    function printPageLoaded(view) {
        view.runJavaScript("applyOptions(%1)".arg(viewModel.optionsVM.options), function () {
            webView.runJavaScript("shownDiagrams()", function (diagrams) {
                view.runJavaScript("takeDiagrams(%1)".arg(JSON.stringify(diagrams || [])),
                                   function () {
                                       view.runJavaScript(viewModel.pdfPageDataScript(),
                                                          function (pageData) {
                                           root.pdfPageData = pageData;
                                           root.pdfParts = viewModel.pdfPrintParts();
                                           root.printNextPart(view);
                                       });
                                   });
            });
        });
    }

    // Prints the next part of the print page, one after the other; once all are printed, the
    // print page goes and the view model finishes the PDF on a worker thread.
    function printNextPart(view) {
        if (!pdfMessage.printing || !viewModel)
            return;
        if (root.pdfParts.length === 0) {
            printLoader.active = false;
            viewModel.finishPdf(root.pdfPageData);
            return;
        }
        var part = root.pdfParts[0];
        root.pdfParts = root.pdfParts.slice(1);
        view.runJavaScript(part.script, function () {
            if (pdfMessage.printing)
                view.printToPdf(part.file, viewModel.optionsVM.pdfPageSize,
                                viewModel.optionsVM.pdfPageOrientation);
        });
    }

    function finishPdfExport(success) {
        printLoader.active = false;
        if (viewModel)
            viewModel.endPrintPage(false);
        pdfMessage.printing = false;
        saveAsPDFButton.enabled = Qt.binding(root.pdfExportPossible);
        pdfMessage.success = success;
        pdfMessage.showing = true;
        pdfMsgTimer.restart();
        pdfExportFinished(viewModel ? viewModel.pdfFileName : "", success);
        if (success && viewModel)
            Qt.openUrlExternally(viewModel.pdfFileUrl);
    }

    // Ends the print page at once (its render process with it) and removes the unfinished print.
    function cancelPdfExport() {
        printLoader.active = false;
        if (viewModel)
            viewModel.endPrintPage(true);
        pdfMessage.printing = false;
        pdfMessage.showing = false;
        saveAsPDFButton.enabled = Qt.binding(root.pdfExportPossible);
    }

    // The finishing step (footer, outline, document information) has written pdfFileName.
    Connections {
        target: root.viewModel
        function onPdfExportFinished(success) {
            root.finishPdfExport(success);
        }
    }

    function exportCsv() {
        csvMessage.file = viewModel.csvFileName;
        csvMessage.failureShown = false;
        viewModel.exportAsCsvWithScope(csvExportOptions.selectedChannels,
                                       csvExportOptions.selectedQuantities,
                                       csvExportOptions.fromSeconds, csvExportOptions.toSeconds);
        csvOptionsWindow.close();
    }

    // Ends one page operation of the counter webViewReady.
    function endPageOperation() {
        webView.webViewReady = Math.max(0, webView.webViewReady - 1);
    }

    function updateDiagram(functionName, svg, deviceId) {
        webView.webViewReady += 1;
        // The diagram travels inside a template string: keep its text literal there.
        var literal = String(svg).replace(/\\/g, "\\\\").replace(/`/g, "\\`")
                .replace(/\$\{/g, "\\${");
        webView.runJavaScript(functionName + "(`" + literal + "`, " + Number(deviceId) + ")",
                              function () { root.endPageOperation(); });
    }

    function applyOptionsAfterLoad() {
        if (!viewModel) {
            endPageOperation();
            return;
        }
        webView.runJavaScript("applyOptions(%1)".arg(viewModel.optionsVM.options), function (genHtml) {
            webView.generatedHtml = genHtml === undefined ? "" : genHtml;
            webView.runJavaScript("document.title", function () {
                webView.zoomFactor = Qt.binding(function () {
                    return viewModel ? viewModel.zoomFactor : 1;
                });
                root.readPageContent();
            });
        });
    }

    // Learns which tables, sections and channels the loaded page has (the options dialog shows
    // the others disabled), then asks for the channels' chosen diagrams, which a conversion
    // draws with the default quantities. Ends the load's page operation.
    function readPageContent() {
        var script = "(function () {"
                + " var has = function (s) { return !!document.querySelector(s); };"
                + " if (!has('#body')) return {};"
                + " var ids = {};"
                + " document.querySelectorAll('#configuration th[deviceId], th.dataHeader[deviceId]')"
                + "     .forEach(function (e) { ids[e.getAttribute('deviceId')] = true; });"
                + " return { report: true,"
                + "  displayGeneralInfo: has('#headData'),"
                + "  displayCalibConfigTable: has('#configuration'),"
                + "  displayIec60270Compliance: has('.iecCompliance, .iecNonCompliant'),"
                + "  displayIeeeC57113Compliance: has('.ieeeCompliance'),"
                + "  displayMeasuredValuesTable: has('#data'),"
                + "  displayScreenshotsTable: has('#screenshots'),"
                + "  displayAssessmentsTable: has('#assessment'),"
                + "  displayAssessmentsTableTimeDiagrams: has('#timeDiagrams'),"
                + "  displayAssessmentsTableQVDiagrams: has('#qvDiagrams'),"
                + "  displayAssessmentsTablePassFail: has('#passFailAssessment'),"
                + "  displayAssessmentsTableIncExt: has('#incExtAssessment'),"
                + "  devices: Object.keys(ids).map(Number) };"
                + "})()";
        webView.runJavaScript(script, function (content) {
            webView.pageContent = content ? content : ({});
            if (viewModel && webView.pageContent.report)
                viewModel.recreateCustomizedDiagrams();
            root.endPageOperation();
        });
    }

    function changeZoom(delta) {
        if (viewModel)
            viewModel.zoomFactor = viewModel.zoomFactor + delta;
    }

    theme: ARVENKOThemes.themeA
    visible: true
    title: qsTr("Report Viewer for ARVENKO TERVO Suite") + TranslationManager.enableRetranslation
           + (viewModel && viewModel.reportFileLoaded
              ? " - <i>%1</i>".arg(escaped(viewModel.prettyPrintUrl(viewModel.reportFile))) : "")
    fontFamily: FontHelper.defaultFont.family
    stdSize: FontHelper.stdSize
    defaultWindowDesktopWidthFactor: 0.6
    defaultWindowDesktopHeightFactor: 0.6
    customWindowControls: LanguageSelection {
        theme: ARVENKOThemes.themeA
        backgroundColor: root.backgroundBaseColor
    }

    Binding {
        target: root.myContentItem
        property: "minimumWidth"
        value: topLayout.Layout.minimumWidth
    }
    Binding {
        target: root.myContentItem
        property: "minimumHeight"
        value: topLayout.Layout.minimumHeight
    }

    LoggingCategory {
        id: lcUi
        name: "quillmere.ui"
    }

    Loader {
        id: viewModelLoader
        objectName: "viewModelLoader"
        active: root.visible
        sourceComponent: Component {
            ReportViewModel {
                webViewProfile: webView.profile
                optionsVM.exposeGeneratedHtml: true
            }
        }
    }

    Connections {
        target: TranslationManager
        // Regenerate the shown report so that its texts follow the new language. An unloaded
        // report stays unloaded.
        function onLocaleChanged() {
            if (root.viewModel && root.viewModel.reportFileLoaded)
                root.viewModel.loadReportFile();
        }
    }

    Connections {
        target: root.viewModel
        ignoreUnknownSignals: true
        function onTimeDiagramUpdated(svg, deviceId) {
            root.updateDiagram("updateTimeDiagram", svg, deviceId);
        }
        function onQvDiagramUpdated(svg, deviceId) {
            root.updateDiagram("updateQvDiagram", svg, deviceId);
        }
        // A success shows for a while; a failure stays until the user dismisses it.
        function onCsvInProgressChanged() {
            if (root.viewModel.csvBeingGenerated)
                return;
            csvMessage.failureShown = !root.viewModel.csvGenerationSuccessful;
            if (!csvMessage.failureShown)
                csvMsgTimer.restart();
        }
        function onImagesBeingSavedChanged() {
            if (root.viewModel.imagesBeingSaved)
                return;
            imgMessage.failureShown = !root.viewModel.imageSavingSuccessful;
            if (!imgMessage.failureShown)
                imgMsgTimer.restart();
        }
    }

    ReportOptions {
        id: reportOptions
        objectName: "reportOptions"
        view: webView
        vm: root.viewModel ? root.viewModel.optionsVM : null
    }

    QuestionDialog {
        id: fileExistsWarning
        objectName: "fileExistsWarning"

        property url fileUrl

        theme: root.theme
        labelObjectName: "fileExistsLabel"
        text: root.fillTemplate(qsTr("The file<br><i>%1</i><br>already exists.<br>Do you want to overwrite it?")
                                + TranslationManager.enableRetranslation,
                                [root.escaped(root.prettyFileName(fileExistsWarning.fileUrl))])
    }

    QuestionDialog {
        id: folderMissingQuestion
        objectName: "folderMissingQuestion"

        property url folderUrl

        theme: root.theme
        labelObjectName: "folderMissingLabel"
        text: root.fillTemplate(qsTr("The folder<br><i>%1</i><br>does not exist.<br>Do you want to create it?")
                                + TranslationManager.enableRetranslation,
                                [root.escaped(root.prettyFileName(folderMissingQuestion.folderUrl))])
    }

    FileDialog {
        id: loadReportFileDlg
        title: qsTr("Select report file") + TranslationManager.enableRetranslation
        selectExisting: true
        selectFolder: false
        nameFilters: ["ARVENKO TERVO Report Files (*.kvxml)"]
        onAccepted: root.loadFile(fileUrl)
    }
    Binding {
        target: loadReportFileDlg
        property: "folder"
        value: root.viewModel ? root.viewModel.reportFolder : ""
    }

    ExportDialog {
        id: pdfOptionsWindow
        objectName: "pdfOptionsWindow"
        theme: root.theme
        ready: !!root.viewModel
        layoutObjectName: "pdfExportLayout"
        buttonObjectName: "saveButton"
        heading: qsTr("Save Report to PDF") + TranslationManager.enableRetranslation
        buttonText: qsTr("Save to PDF") + TranslationManager.enableRetranslation

        onExportRequested: {
            pdfMessage.showing = false;
            pdfMessage.success = true;
            pdfMsgTimer.stop();
            saveAsPDFButton.enabled = false;
            root.exportWhenConfirmed(pdfOptionsWindow, root.viewModel.pdfFolder,
                                     root.viewModel.pdfFileName, root.viewModel.pdfFileUrl,
                                     root.exportPdf);
        }
        onRejected: saveAsPDFButton.enabled = Qt.binding(root.pdfExportPossible)

        PdfExportOptions {
            id: pdfExportOptions
            objectName: "pdfExportOptions"
            Layout.fillWidth: true
            theme: root.theme
            vm: root.viewModel
        }
    }

    ExportDialog {
        id: csvOptionsWindow
        objectName: "csvOptionsWindow"
        theme: root.theme
        ready: !!root.viewModel
        layoutObjectName: "csvExportLayout"
        buttonObjectName: "csvSaveButton"
        heading: qsTr("Export Data to CSV") + TranslationManager.enableRetranslation
        buttonText: qsTr("Export to CSV") + TranslationManager.enableRetranslation

        onExportRequested: root.exportWhenConfirmed(csvOptionsWindow, root.viewModel.csvFolder,
                                                    root.viewModel.csvFileName,
                                                    root.viewModel.csvFileUrl, root.exportCsv)

        CsvExportOptions {
            id: csvExportOptions
            objectName: "csvExportOptions"
            Layout.fillWidth: true
            theme: root.theme
            vm: root.viewModel
        }
    }

    FileDialog {
        id: saveImagesDlg
        objectName: "saveImagesDlg"
        title: qsTr("Select folder to export screenshot images from report to")
               + TranslationManager.enableRetranslation
        selectFolder: true
        selectExisting: true
        onAccepted: {
            // A folder dialog names the chosen folder in fileUrl; folder is the one browsed.
            root.viewModel.imgFolder = fileUrl.toString() !== "" ? fileUrl : folder;
            imgMessage.folder = root.prettyFileName(root.viewModel.imgFolder);
            imgMessage.failureShown = false;
            root.viewModel.saveImages();
        }
    }
    Binding {
        target: saveImagesDlg
        property: "folder"
        value: root.viewModel ? root.viewModel.imgFolder : ""
    }

    // The print page's own profile, off the record: its render process ends with the page.
    WebEngineProfile {
        id: printProfile
        offTheRecord: true
    }

    Connections {
        target: root.viewModel
        ignoreUnknownSignals: true
        function onPrintPageReady(url) {
            if (!pdfMessage.printing)
                return;
            printLoader.url = url;
            printLoader.active = true;
        }
        function onPrintPageFailed() {
            if (pdfMessage.printing)
                root.finishPdfExport(false);
        }
    }

    Timer {
        id: pdfMsgTimer
        objectName: "pdfMsgTimer"
        interval: 5000
        onTriggered: {
            if (pdfMessage.success)
                pdfMessage.showing = false;
        }
    }
    Timer {
        id: csvMsgTimer
        objectName: "csvMsgTimer"
        interval: 5000
    }
    Timer {
        id: imgMsgTimer
        objectName: "imgMsgTimer"
        interval: 5000
    }

    ColumnLayout {
        id: topLayout
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: buttons

            // The row's narrowest widths: with every label's widest word whole, and at all.
            readonly property var narrowest: {
                var words = 0, compact = 0, shown = 0;
                for (var i = 0; i < children.length; ++i) {
                    var child = children[i];
                    if (!child.visible)
                        continue;
                    shown += 1; // the spacer between the groups too
                    if (child.wordWidth === undefined)
                        continue;
                    words += child.wordWidth;
                    compact += child.compactWidth;
                }
                var gaps = Math.max(0, shown - 1) * spacing;
                return { words: words + gaps, compact: compact + gaps };
            }
            // The buttons wrap their labels between words where the row has room for that, and
            // cut them only in a window narrower still; the window may get that narrow.
            readonly property bool wordsFit: width >= narrowest.words

            Layout.fillWidth: true
            // As high as its highest button (a wrapped label), no more.
            Layout.fillHeight: false
            Layout.minimumWidth: narrowest.compact
            Layout.leftMargin: 0.5 * FontHelper.stdSize
            Layout.rightMargin: 0.5 * FontHelper.stdSize
            spacing: FontHelper.stdSize

            ReportWindowButton {
                objectName: "loadReportButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Load Report") + TranslationManager.enableRetranslation
                enabled: !!root.viewModel && !root.viewModel.reportBeingGenerated
                         && !loadReportFileDlg.visible && !webView.loading
                onClicked: loadReportFileDlg.open()
            }
            ReportWindowButton {
                objectName: "unloadReportButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Unload Report") + TranslationManager.enableRetranslation
                enabled: !!root.viewModel && root.viewModel.reportFileLoaded
                         && !root.viewModel.reportBeingGenerated && !webView.loading
                onClicked: root.viewModel.unloadReportFile()
            }
            ReportWindowButton {
                objectName: "reportOptionsButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Report Options") + TranslationManager.enableRetranslation
                onClicked: reportOptions.open()
            }
            ReportWindowButton {
                id: saveAsPDFButton
                objectName: "saveAsPDFButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Save Report as PDF") + TranslationManager.enableRetranslation
                enabled: root.pdfExportPossible()
                onClicked: pdfOptionsWindow.open()
            }
            ReportWindowButton {
                id: exportAsCSVButton
                objectName: "exportAsCSVButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Export as CSV") + TranslationManager.enableRetranslation
                enabled: !!root.viewModel && root.viewModel.reportFileLoaded
                         && !root.viewModel.reportBeingGenerated
                         && !root.viewModel.csvBeingGenerated && !webView.loading
                         && !root.viewModel.notAReport
                onClicked: csvOptionsWindow.open()
            }
            ReportWindowButton {
                objectName: "exportImagesButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Export Screenshot Images") + TranslationManager.enableRetranslation
                enabled: !!root.viewModel && root.viewModel.reportFileLoaded
                         && !root.viewModel.reportBeingGenerated
                         && !root.viewModel.imagesBeingSaved && !webView.loading
                         && root.viewModel.hasScreenshots
                onClicked: saveImagesDlg.open()
            }
            Loader {
                id: devToolsButtonLoader
                Layout.alignment: Qt.AlignBottom
                active: !!root.viewModel && root.viewModel.enableDevTabs
                visible: active
                sourceComponent: ReportWindowButton {
                    text: qsTr("DevTools") + TranslationManager.enableRetranslation
                    enabled: !devToolsLoader.active
                    onClicked: devToolsLoader.active = true
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ReportWindowButton {
                objectName: "zoomInButton"
                Layout.alignment: Qt.AlignBottom | Qt.AlignRight
                text: qsTr("+") + TranslationManager.enableRetranslation
                onClicked: root.changeZoom(0.1)
            }
            ReportWindowButton {
                objectName: "zoomOutButton"
                Layout.alignment: Qt.AlignBottom | Qt.AlignRight
                text: qsTr("-") + TranslationManager.enableRetranslation
                onClicked: root.changeZoom(-0.1)
            }
            ReportWindowButton {
                objectName: "resetZoomButton"
                Layout.alignment: Qt.AlignBottom | Qt.AlignRight
                text: qsTr("Reset Zoom") + TranslationManager.enableRetranslation
                onClicked: {
                    if (root.viewModel)
                        root.viewModel.zoomFactor = 1;
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: ARVENKOColors.white

            ColumnLayout {
                id: mainLayout
                anchors.fill: parent
                spacing: 0

                ExportMessage {
                    id: pdfMessage
                    objectName: "pdfMessage"

                    property bool success: true
                    // The file being or last exported.
                    property string file: ""
                    readonly property bool done: pdfMsgTimer.running || !success
                    property bool printing: false
                    // Why the export failed, when known.
                    property string failure: ""

                    theme: root.theme
                    failed: !success
                    detail: !done ? "" : success || !root.viewModel ? file
                                       : file + "\n" + root.viewModel.exportFailureReason(file)
                                         + TranslationManager.enableRetranslation
                    onDismissed: {
                        showing = false;
                        success = true;
                    }
                    text: (done
                           ? (success ? qsTr("Report was successfully exported to PDF.")
                                      : failure !== "" ? failure : qsTr("PDF export failed!"))
                           : (showing ? qsTr("Report is being exported to PDF, please wait...") : ""))
                          + TranslationManager.enableRetranslation
                }
                ARVENKOThemedButton {
                    objectName: "cancelPdfButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.margins: 0.25 * FontHelper.stdSize
                    visible: pdfMessage.printing
                    theme: root.theme
                    text: qsTr("Cancel") + TranslationManager.enableRetranslation
                    onClicked: root.cancelPdfExport()
                }
                ExportMessage {
                    id: csvMessage
                    objectName: "csvMessage"

                    property string file: ""
                    property bool failureShown: false

                    theme: root.theme
                    showing: !!root.viewModel && (root.viewModel.csvBeingGenerated || csvMsgTimer.running
                                                  || failureShown)
                    failed: !!root.viewModel && !root.viewModel.csvBeingGenerated
                            && !root.viewModel.csvGenerationSuccessful
                    detail: !root.viewModel || root.viewModel.csvBeingGenerated ? ""
                            : !failed ? file
                            : file + "\n" + root.viewModel.exportFailureReason(file)
                              + TranslationManager.enableRetranslation
                    onDismissed: failureShown = false
                    text: (!root.viewModel
                           ? ""
                           : root.viewModel.csvBeingGenerated
                             ? qsTr("Report data is being exported to CSV, please wait...")
                             : root.viewModel.csvGenerationSuccessful
                               ? qsTr("Report data was successfully exported to CSV.")
                               : qsTr("CSV Export failed!"))
                          + TranslationManager.enableRetranslation
                }
                ExportMessage {
                    id: imgMessage
                    objectName: "imgMessage"

                    property string folder: ""
                    property bool failureShown: false

                    theme: root.theme
                    showing: !!root.viewModel && (root.viewModel.imagesBeingSaved || imgMsgTimer.running
                                                  || failureShown)
                    failed: !!root.viewModel && !root.viewModel.imagesBeingSaved
                            && !root.viewModel.imageSavingSuccessful
                    detail: !root.viewModel || root.viewModel.imagesBeingSaved ? ""
                            : !failed ? folder
                            : folder + "\n" + (root.viewModel.folderFailureReason(folder)
                                         || qsTr("The images could not be written."))
                              + TranslationManager.enableRetranslation
                    onDismissed: failureShown = false
                    text: (!root.viewModel
                           ? ""
                           : root.viewModel.imagesBeingSaved
                             ? qsTr("Screenshot images are being saved, please wait...")
                             : root.viewModel.imageSavingSuccessful
                               ? qsTr("Screenshot images were successfully saved.")
                               : qsTr("Screenshot image export failed!"))
                          + TranslationManager.enableRetranslation
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    WebEngineView {
                        id: webView
                        objectName: "webView"

                        // Page operations in flight (loads and script calls); input to the
                        // page is accepted only at 0.
                        property int webViewReady: 0
                        property string generatedHtml: ""
                        // What the loaded page has (readPageContent); empty without a report.
                        property var pageContent: ({})

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        enabled: webViewReady === 0
                        url: root.viewModel ? root.viewModel.webViewUrl : ""
                        zoomFactor: root.viewModel ? root.viewModel.zoomFactor : 1
                        settings.showScrollBars: false
                        settings.focusOnNavigationEnabled: true

                        onLoadingChanged: {
                            switch (loadRequest.status) {
                            case WebEngineView.LoadStartedStatus:
                                webViewReady += 1;
                                pageContent = {};
                                break;
                            case WebEngineView.LoadFailedStatus:
                            case WebEngineView.LoadStoppedStatus:
                                // A load replaced by the next one ends as stopped.
                                root.endPageOperation();
                                break;
                            case WebEngineView.LoadSucceededStatus:
                                root.applyOptionsAfterLoad();
                                break;
                            default:
                                break;
                            }
                        }
                        onJavaScriptConsoleMessage: {
                            console.warn(lcUi, root.fillTemplate(
                                             "js console message: level %1 string %2 lineNumber %3 source %4",
                                             [level, message, lineNumber, sourceID]));
                        }
                        onCertificateError: {
                            console.warn(lcUi, root.fillTemplate(
                                             "cert error: descr %1 error %2 overridable %3 url %4",
                                             [error.description, error.error, error.overridable,
                                              error.url]));
                        }
                        onRenderProcessTerminated: {
                            console.warn(lcUi, root.fillTemplate(
                                             "render process terminated: status %1 exit code %2",
                                             [terminationStatus, exitCode]));
                        }
                        onContextMenuRequested: request.accepted = true
                    }

                    // The print page: present while a PDF is made, never seen (it sits under
                    // the report, transparent) and given no input.
                    Loader {
                        id: printLoader
                        objectName: "printLoader"

                        property url url

                        Layout.preferredWidth: 0
                        Layout.fillHeight: true
                        active: false
                        sourceComponent: WebEngineView {
                            objectName: "printView"
                            width: webView.width
                            height: webView.height
                            opacity: 0
                            enabled: false
                            profile: printProfile
                            url: printLoader.url
                            onLoadingChanged: {
                                if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                                    root.printPageLoaded(this);
                                else if (loadRequest.status === WebEngineView.LoadFailedStatus)
                                    root.finishPdfExport(false);
                            }
                            onRenderProcessTerminated: {
                                console.warn(lcUi, root.fillTemplate(
                                                 "print page: render process terminated: status %1 exit code %2",
                                                 [terminationStatus, exitCode]));
                                root.finishPdfExport(false);
                            }
                            onPdfPrintingFinished: {
                                if (success && root.viewModel)
                                    root.printNextPart(this);
                                else
                                    root.finishPdfExport(false);
                            }
                        }
                    }

                    ARVENKOThemedScrollBar {
                        id: sb
                        objectName: "scrollBar"
                        Layout.fillHeight: true
                        Layout.rightMargin: 0.1 * FontHelper.stdSize
                        orientation: Qt.Vertical
                        scrollMin: 0
                        scrollMax: Math.max(0, webView.contentsSize.height - webView.height)
                        enabled: webView.webViewReady === 0
                        onScrolledTo: webView.runJavaScript("window.scrollTo(0, %2)".arg(pos))
                    }
                    Binding {
                        target: sb
                        property: "scrollPos"
                        value: webView.scrollPosition.y
                    }
                }
            }

            GlassEffectOverlay {
                id: glassEffect
                objectName: "glassEffect"
                anchors.fill: mainLayout
                source: mainLayout
                isEnabled: !!root.viewModel
                           && (!root.viewModel.reportFileLoaded
                               || (root.viewModel.reportGenerated && !webView.loading
                                   && webView.webViewReady === 0))

                InfoMessage {
                    id: message
                    objectName: "progressMessage"

                    readonly property var messages: [
                        qsTr("Report is being generated, please wait...") + TranslationManager.enableRetranslation,
                        qsTr("Report generation is still in progress, please be patient...") + TranslationManager.enableRetranslation,
                        qsTr("Sorry it is taking so long, but please hang in there a little longer...") + TranslationManager.enableRetranslation,
                        qsTr("This report is taking a long time to be generated, please continue waiting...") + TranslationManager.enableRetranslation
                    ]
                    property int msgIndx: 0
                    readonly property bool showing: !!root.viewModel && root.viewModel.reportFileLoaded
                                                    && (!root.viewModel.reportGenerated || webView.loading)

                    anchors.centerIn: parent
                    theme: ARVENKOThemes.themeA
                    fontFactor: 1.25
                    text: messages[Math.min(msgIndx, messages.length - 1)]
                    opacity: showing ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation { duration: 200 }
                    }
                    onShowingChanged: {
                        if (showing)
                            msgIndx = 0;
                    }

                    Timer {
                        id: progressTimer
                        objectName: "progressTimer"
                        interval: 20000
                        repeat: true
                        running: message.showing
                        onTriggered: message.msgIndx += 1
                    }
                }

                Spinner {
                    objectName: "spinner"
                    width: 2 * FontHelper.stdSize
                    height: 2 * FontHelper.stdSize
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: message.bottom
                    anchors.topMargin: FontHelper.stdSize
                    opacity: !!root.viewModel && root.viewModel.reportFileLoaded
                             && (!root.viewModel.reportGenerated || webView.loading
                                 || webView.webViewReady !== 0) ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation { duration: 200 }
                    }
                }
            }

            MouseArea {
                id: zoomArea
                objectName: "zoomArea"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: false
                propagateComposedEvents: true
                onWheel: {
                    if (!(wheel.modifiers & Qt.ControlModifier)) {
                        wheel.accepted = false;
                        return;
                    }
                    if (wheel.angleDelta.y > 0)
                        root.changeZoom(0.1);
                    else if (wheel.angleDelta.y < 0)
                        root.changeZoom(-0.1);
                    wheel.accepted = true;
                }
            }
        }
    }

    OverlayDialog {
        id: fileCouldNotBeLoadedDialog
        objectName: "fileCouldNotBeLoadedDialog"

        property url file

        theme: root.theme
        standardButtons: Dialog.Ok

        WrappingLabel {
            objectName: "fileCouldNotBeLoadedLabel"
            Layout.preferredWidth: 32 * FontHelper.stdSize
            Layout.bottomMargin: FontHelper.stdSize
            color: fileCouldNotBeLoadedDialog.theme.glyph
            textFormat: Text.StyledText
            font.bold: true
            text: root.fillTemplate(qsTr("The file<br><br><i>%1</i><br><br>could not be loaded.")
                                    + TranslationManager.enableRetranslation,
                                    [root.escaped(root.prettyFileName(fileCouldNotBeLoadedDialog.file))])
        }
    }

    Loader {
        id: devToolsLoader
        active: false
        sourceComponent: ARVENKOThemedWindow {
            id: devWindow
            theme: root.theme
            fontFamily: root.fontFamily
            stdSize: root.stdSize
            visible: true
            onClosing: devToolsLoader.active = false
            Component.onCompleted: {
                windowedWidth = 800;
                windowedHeight = 600;
                windowedX = Math.ceil((Screen.width - windowedWidth) * 0.5);
                windowedY = Math.ceil((Screen.height - windowedHeight) * 0.5);
            }

            WebEngineView {
                id: devToolsView
                anchors.fill: parent
                Component.onCompleted: inspectedView = webView
            }
        }
    }
}
