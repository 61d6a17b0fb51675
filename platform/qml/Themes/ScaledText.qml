// Text in the theme font, sized as a multiple of the body text size.
import QtQuick 2.15
import ARVENKO.Utilities 1.0

Text {
    property real factor: 1.0

    color: ARVENKOThemes.themeA.glyph
    linkColor: ARVENKOColors.blue
    font.family: FontHelper.defaultFont.family
    font.pixelSize: Math.max(1, Math.round(FontHelper.defaultFont.pixelSize * factor))
}
