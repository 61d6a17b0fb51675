// A short message on a calm panel with an information mark and a yellow edge.
import QtQuick 2.15
import ARVENKO.Utilities 1.0

Rectangle {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property alias text: label.text
    property alias textFormat: label.textFormat
    property real fontFactor: 1.0
    property url iconSource: "qrc:/ARVENKO/Themes/images/info.svg"

    readonly property real padding: Math.round(FontHelper.stdSize * 0.5)
    readonly property real iconSize: Math.round(label.font.pixelSize * 1.3)

    implicitWidth: edge.width + padding * 3 + iconSize + label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, iconSize) + padding * 2
    color: theme.info
    border.color: theme.infoBorder
    border.width: 1
    radius: theme.radius

    Rectangle {
        id: edge
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.max(3, Math.round(FontHelper.stdSize * 0.2))
        radius: root.radius
        color: root.theme.accent
    }

    Image {
        id: icon
        x: edge.width + root.padding
        y: root.padding + Math.max(0, (label.font.pixelSize * 1.4 - height) / 2)
        width: root.iconSize
        height: root.iconSize
        sourceSize: Qt.size(width, height)
        source: root.iconSource
        visible: root.iconSource.toString() !== ""
    }

    WrappingLabel {
        id: label
        x: icon.x + icon.width + root.padding
        y: root.padding
        width: Math.max(0, root.width - x - root.padding)
        factor: root.fontFactor
        color: root.theme.glyph
        verticalAlignment: Text.AlignVCenter
    }
}
