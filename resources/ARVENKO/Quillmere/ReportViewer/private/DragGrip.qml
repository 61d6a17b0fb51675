// Six dots in a row's left margin, where the row can be grabbed and dragged.
import QtQuick 2.9
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

Grid {
    id: root

    property ARVENKOTheme theme: null

    columns: 2
    spacing: Math.max(1, Math.round(0.12 * FontHelper.stdSize))
    opacity: 0.5

    Repeater {
        model: 6
        Rectangle {
            width: Math.max(2, Math.round(0.14 * FontHelper.stdSize))
            height: width
            radius: width / 2
            color: root.theme ? root.theme.glyph : "black"
        }
    }
}
