// One set of colours and shapes the themed components draw with.
import QtQuick 2.15

QtObject {
    property string name

    // Content area.
    property color background: ARVENKOColors.white
    property color glyph: ARVENKOColors.slate[85]
    property color glyphSecondary: ARVENKOColors.slate[58]
    property color glyphDisabled: ARVENKOColors.slate[35]
    property color rule: ARVENKOColors.slate[20]

    // Marks the chosen, the default and the focused.
    property color accent: ARVENKOColors.arvenkoYellow
    property color accentGlyph: ARVENKOColors.slate[92]
    property color focus: ARVENKOColors.amber
    property color selection: ARVENKOColors.paleYellow

    // Controls on the content area.
    property color control: ARVENKOColors.white
    property color controlHover: ARVENKOColors.slate[5]
    property color controlPressed: ARVENKOColors.slate[12]
    property color controlBorder: ARVENKOColors.slate[30]
    property color controlBorderHover: ARVENKOColors.slate[50]
    property color controlChecked: ARVENKOColors.slate[80]
    property color controlCheckedGlyph: ARVENKOColors.white

    // Title and button bar.
    property color header: ARVENKOColors.slate[82]
    property color headerGlyph: ARVENKOColors.white
    property color headerAccent: ARVENKOColors.arvenkoYellow
    property color headerHover: ARVENKOColors.slate[74]

    // Messages and dialogs.
    property color info: ARVENKOColors.slate[4]
    property color infoBorder: ARVENKOColors.slate[15]
    property color warning: ARVENKOColors.amber
    property color error: ARVENKOColors.red
    property color errorBackground: ARVENKOColors.paleRed
    property color success: ARVENKOColors.green
    property color dim: Qt.rgba(0.08, 0.11, 0.14, 0.45)
    property color shadow: Qt.rgba(0, 0, 0, 0.25)

    property real radius: 3
}
