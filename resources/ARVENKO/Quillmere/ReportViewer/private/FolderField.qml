// The destination folder of an export: typed in, or chosen in a folder dialog. Reads and writes
// the view model's folder property named folderProperty.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Quillmere.ReportViewer 1.0

RowLayout {
    id: root

    property ARVENKOTheme theme: null
    property ReportViewModel vm: null
    property string folderProperty: ""
    property alias fieldObjectName: field.objectName
    property alias buttonObjectName: chooseButton.objectName
    property alias buttonText: chooseButton.text
    property alias dialogTitle: folderDialog.title

    readonly property url folder: vm && folderProperty !== "" ? vm[folderProperty] : ""

    function store(url) {
        if (vm && folderProperty !== "")
            vm[folderProperty] = url;
    }

    Layout.fillWidth: true
    spacing: 0.5 * FontHelper.stdSize

    ARVENKOThemedTextField {
        id: field
        Layout.minimumWidth: 20 * FontHelper.stdSize
        Layout.fillWidth: true
        theme: root.theme
        text: root.vm ? root.vm.prettyPrintUrl(root.folder) : ""
        onEditingFinished: {
            if (root.vm)
                root.store(root.vm.urlFromString(text));
        }
    }
    Item {
        Layout.fillWidth: true
    }
    ARVENKOThemedButton {
        id: chooseButton
        theme: root.theme
        enabled: !folderDialog.visible
        onClicked: folderDialog.open()
    }
    FileDialog {
        id: folderDialog
        selectFolder: true
        selectExisting: true
        folder: root.folder
        // A folder dialog names the chosen folder in fileUrl; folder is the one browsed.
        onAccepted: root.store(fileUrl.toString() !== "" ? fileUrl : folder)
    }
}
