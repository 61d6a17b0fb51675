// The square close button of the theme's dialogs and messages: the cross with the theme's
// hover and press shades. The caller gives it its place, its accessible name and its action.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.AbstractButton {
    id: control

    property QtObject theme

    width: Math.round(FontHelper.stdSize * 1.5)
    height: width
    hoverEnabled: true

    background: Rectangle {
        radius: control.theme.radius
        color: control.down ? control.theme.controlPressed
               : control.hovered ? control.theme.controlHover : "transparent"
    }

    contentItem: Image {
        source: "../images/close.svg"
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
}
