// Flat text button of the report window's button row: a thin frame and a yellow label while the
// pointer is over it, a dimmed label while disabled.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0

Item {
    id: button

    property alias text: label.text
    property alias fontFactor: label.factor

    signal clicked()

    implicitWidth: label.implicitWidth + FontHelper.stdSize
    implicitHeight: label.implicitHeight + FontHelper.stdSize
    // In a row too narrow for every label (long words in some languages) a button gives up
    // part of its label, which then ends in an ellipsis, rather than pushing the window's
    // content beyond its edge.
    Layout.fillWidth: true
    Layout.preferredWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumWidth: Math.min(implicitWidth, 4 * FontHelper.stdSize)

    Rectangle {
        id: frame
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: ARVENKOColors.slate[20]
        opacity: mouseArea.containsMouse ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 100 }
        }
    }

    Row {
        id: labelRow
        anchors.centerIn: parent

        ScaledText {
            id: label
            factor: 1.1
            width: Math.min(implicitWidth, Math.max(0, button.width - FontHelper.stdSize))
            elide: Text.ElideRight
            color: mouseArea.containsMouse ? ARVENKOColors.arvenkoYellow : ARVENKOColors.white
            opacity: button.enabled ? 1 : 0.5
            Behavior on color {
                ColorAnimation { duration: 100 }
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
