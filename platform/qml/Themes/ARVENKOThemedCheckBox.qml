// A check box of the theme. labelFont is the label's font (labelFont.bold, labelFont.italic).
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.CheckBox {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property int textFormat: Text.AutoText
    property int wrapMode: Text.NoWrap
    property alias labelFont: label.font

    readonly property real boxSize: Math.round(FontHelper.stdSize * 1.05)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: Math.round(FontHelper.stdSize * 0.2)
    spacing: Math.round(FontHelper.stdSize * 0.5)
    font.family: FontHelper.defaultFont.family
    font.pixelSize: FontHelper.defaultFont.pixelSize
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    indicator: Rectangle {
        x: control.leftPadding
        // Level with the first line of a wrapped label.
        y: control.topPadding + Math.max(0, (Math.min(label.implicitHeight,
                                                      label.font.pixelSize * 1.4)
                                             - height) / 2)
        implicitWidth: control.boxSize
        implicitHeight: control.boxSize
        radius: control.theme.radius
        color: control.checkState !== Qt.Unchecked
               ? (control.enabled ? control.theme.controlChecked : control.theme.glyphDisabled)
               : (control.hovered && control.enabled ? control.theme.controlHover
                                                     : control.theme.control)
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? control.theme.focus
                      : control.checkState !== Qt.Unchecked ? color
                      : control.hovered && control.enabled ? control.theme.controlBorderHover
                                                           : control.theme.controlBorder

        Image {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.85)
            height: width
            sourceSize: Qt.size(width, height)
            source: "images/check.svg"
            visible: control.checkState === Qt.Checked
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.5)
            height: Math.max(2, Math.round(parent.height * 0.14))
            color: control.theme.controlCheckedGlyph
            visible: control.checkState === Qt.PartiallyChecked
        }
    }

    contentItem: Text {
        id: label
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: control.textFormat
        wrapMode: control.wrapMode
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        color: control.enabled ? control.theme.glyph : control.theme.glyphDisabled
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1.05
    }
}
