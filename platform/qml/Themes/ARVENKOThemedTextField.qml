// A single-line text field of the theme.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.TextField {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    topPadding: Math.round(FontHelper.stdSize * 0.35)
    bottomPadding: topPadding
    leftPadding: Math.round(FontHelper.stdSize * 0.5)
    rightPadding: leftPadding
    font.family: FontHelper.defaultFont.family
    font.pixelSize: FontHelper.defaultFont.pixelSize
    color: enabled ? theme.glyph : theme.glyphDisabled
    selectionColor: theme.accent
    selectedTextColor: theme.accentGlyph
    placeholderTextColor: theme.glyphSecondary
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    hoverEnabled: true

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Rectangle {
        implicitWidth: Math.round(FontHelper.stdSize * 10)
        implicitHeight: Math.round(FontHelper.stdSize * 2)
        radius: control.theme.radius
        color: control.enabled ? control.theme.control : control.theme.info
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.theme.focus
                      : control.hovered ? control.theme.controlBorderHover
                                        : control.theme.controlBorder
    }
}
