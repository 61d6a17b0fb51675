// A bold heading over a rule across the whole width, which opens a group of options.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

ColumnLayout {
    id: root

    property ARVENKOTheme theme: null
    property alias text: label.text
    // Space around the heading (not the rule).
    property real labelMargins: 0

    Layout.fillWidth: true

    FormLabel {
        id: label
        // Top-aligned: a cell rounded up to whole pixels must not move the heading down.
        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
        Layout.margins: root.labelMargins
        font.bold: true
    }
    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredHeight: Math.ceil(0.05 * FontHelper.stdSize)
        color: root.theme ? root.theme.glyph : "black"
    }
}
