// The options dialog of one export: a heading, the export's options (the dialog's children)
// and the button that starts it. Accepting (the button, Enter) emits exportRequested and keeps
// the dialog open, so that questions can follow; the export closes it. Without a view model
// (ready false) accepting just closes it.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

OverlayDialog {
    id: root

    property bool ready: true
    property alias heading: header.text
    property alias buttonText: exportButton.text
    property alias layoutObjectName: layout.objectName
    property alias buttonObjectName: exportButton.objectName
    default property alias options: optionsColumn.data

    signal exportRequested()

    hasErrorAnimation: false
    onAccepted: {
        if (!ready)
            return;
        event.accepted = true;
        exportRequested();
    }

    ColumnLayout {
        id: layout

        readonly property real margins: 0.25 * FontHelper.stdSize

        implicitWidth: 1.25 * Layout.minimumWidth
        implicitHeight: 1.25 * Layout.minimumHeight
        focus: true
        Keys.onReturnPressed: root.accept()
        Keys.onEnterPressed: root.accept()

        SectionHeader {
            id: header
            theme: root.theme
            labelMargins: layout.margins
            spacing: layout.spacing
        }
        ColumnLayout {
            id: optionsColumn
            Layout.fillWidth: true
            Layout.topMargin: 0.5 * FontHelper.stdSize
            Layout.leftMargin: layout.margins
            Layout.rightMargin: layout.margins
        }
        ARVENKOThemedButton {
            id: exportButton
            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
            Layout.topMargin: 0.5 * FontHelper.stdSize
            Layout.margins: layout.margins
            theme: root.theme
            onClicked: root.accept()
        }
    }
}
