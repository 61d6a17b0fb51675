// A slim scroll bar for flickable content inside the themed components.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Themes 1.0

T.ScrollBar {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy === T.ScrollBar.AlwaysOn || size < 1.0
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: control.pressed ? ARVENKOColors.slate[65]
               : control.hovered ? ARVENKOColors.slate[52] : ARVENKOColors.slate[38]
    }
}
