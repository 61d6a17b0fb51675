// The report options dialog: hosts the general options and applies every options change to the
// report page at once.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0
import ARVENKO.Quillmere.ReportViewer 1.0

OverlayDialog {
    id: root

    property ReportOptionsViewModel vm: null
    property var view: null

    // Set while an application of the options is queued, so that a burst of changes (a settings
    // file applied, a table moved with its neighbours renumbered) reaches the page once.
    property bool applyPending: false

    function applyOptionsToPage() {
        applyPending = false;
        if (!vm) {
            view.webViewReady = Math.max(0, view.webViewReady - 1);
            return;
        }
        view.runJavaScript("applyOptions(%1)".arg(vm.options), function (html) {
            view.generatedHtml = html === undefined ? "" : html;
            view.runJavaScript("document.title", function () {
                view.webViewReady = Math.max(0, view.webViewReady - 1);
            });
        });
    }

    theme: ARVENKOThemes.themeA
    standardButtons: Dialog.Close

    Connections {
        target: root.vm
        function onOptionsChanged() {
            // While the view loads, the load itself applies the options.
            if (!root.view || root.view.loading || root.applyPending)
                return;
            root.applyPending = true;
            root.view.webViewReady += 1;
            Qt.callLater(root.applyOptionsToPage);
        }
    }

    GeneralOptions {
        id: generalOptions
        objectName: "generalOptions"
        // Room for the dialog's scroll bar beside the right-hand controls.
        Layout.rightMargin: FontHelper.stdSize
        theme: root.theme
        vm: root.vm
        view: root.view
    }
}
