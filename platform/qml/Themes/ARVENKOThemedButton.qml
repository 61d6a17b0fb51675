// A push button of the theme; highlighted marks the default action of a dialog or form.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.Button {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: Math.round(FontHelper.stdSize * 0.4)
    bottomPadding: topPadding
    leftPadding: Math.round(FontHelper.stdSize * 0.9)
    rightPadding: leftPadding
    font.family: FontHelper.defaultFont.family
    font.pixelSize: FontHelper.defaultFont.pixelSize
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? control.theme.glyphDisabled
                                : control.highlighted ? control.theme.accentGlyph
                                                      : control.theme.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: Math.round(FontHelper.stdSize * 5)
        implicitHeight: Math.round(FontHelper.stdSize * 2)
        radius: control.theme.radius
        color: {
            if (control.highlighted) {
                if (!control.enabled)
                    return Qt.lighter(control.theme.accent, 1.35);
                if (control.down)
                    return Qt.darker(control.theme.accent, 1.12);
                return control.hovered ? Qt.lighter(control.theme.accent, 1.08)
                                       : control.theme.accent;
            }
            if (control.down)
                return control.theme.controlPressed;
            return control.hovered && control.enabled ? control.theme.controlHover
                                                      : control.theme.control;
        }
        border.width: control.visualFocus ? 2 : 1
        border.color: {
            if (control.visualFocus)
                return control.theme.focus;
            if (control.highlighted)
                return Qt.darker(control.theme.accent, 1.1);
            return control.hovered && control.enabled ? control.theme.controlBorderHover
                                                      : control.theme.controlBorder;
        }

        Behavior on color {
            ColorAnimation { duration: 100 }
        }
    }
}
