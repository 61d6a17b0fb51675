// A short message on a calm panel with an information mark and a yellow edge. An error shows
// on a pale red panel with a warning mark and a red edge. detail is a second, plain-text line
// (a file name, a cause); a dismissable message has a close button that emits dismissed().
import QtQuick 2.15
import ARVENKO.Utilities 1.0
import "private"

Rectangle {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property alias text: label.text
    property alias textFormat: label.textFormat
    property string detail: ""
    property bool error: false
    property bool dismissable: false
    property real fontFactor: 1.0
    property url iconSource: error ? Qt.resolvedUrl("images/warning.svg")
                                   : "qrc:/ARVENKO/Themes/images/info.svg"

    readonly property real padding: Math.round(FontHelper.stdSize * 0.5)
    readonly property real iconSize: Math.round(label.font.pixelSize * 1.3)

    signal dismissed()

    implicitWidth: edge.width + padding * 3 + iconSize
                   + Math.max(label.implicitWidth, detailLabel.visible ? detailLabel.implicitWidth : 0)
                   + (dismissable ? closeButton.width + padding : 0)
    implicitHeight: Math.max(label.implicitHeight
                             + (detailLabel.visible ? detailLabel.implicitHeight : 0), iconSize)
                    + padding * 2
    color: error ? theme.errorBackground : theme.info
    border.color: error ? theme.error : theme.infoBorder
    border.width: 1
    radius: theme.radius

    Rectangle {
        id: edge
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.max(3, Math.round(FontHelper.stdSize * 0.2))
        radius: root.radius
        color: root.error ? root.theme.error : root.theme.accent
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
        width: Math.max(0, root.width - x - root.padding
                           - (root.dismissable ? closeButton.width + root.padding : 0))
        factor: root.fontFactor
        color: root.theme.glyph
        verticalAlignment: Text.AlignVCenter
    }

    WrappingLabel {
        id: detailLabel
        objectName: "messageDetail"
        x: label.x
        y: label.y + label.height
        width: label.width
        visible: root.detail.length > 0
        factor: root.fontFactor * 0.85
        color: root.theme.glyph
        textFormat: Text.PlainText
        text: root.detail
    }

    CloseButton {
        id: closeButton
        objectName: "messageCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        y: root.padding
        theme: root.theme
        visible: root.dismissable
        Accessible.name: qsTr("Close") + TranslationManager.enableRetranslation
        onClicked: root.dismissed()
    }
}
