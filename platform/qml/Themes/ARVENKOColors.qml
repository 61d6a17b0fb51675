// The colours of the ARVENKO palette.
pragma Singleton
import QtQuick 2.15

QtObject {
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color arvenkoYellow: "#f5c400"
    // A yellow dark enough for focus frames and marks on white.
    readonly property color amber: "#c99300"
    readonly property color paleYellow: "#fff6d1"
    readonly property color blue: "#12579b"
    readonly property color red: "#c2362b"
    readonly property color paleRed: "#fbe9e7"
    readonly property color green: "#2d8a4e"

    // Blue-grey shades by percent of darkness: slate[0] is nearly white, slate[100] nearly black.
    readonly property var slate: {
        var shades = [];
        for (var percent = 0; percent <= 100; ++percent) {
            var lightness = 0.975 - 0.9 * percent / 100;
            var saturation = 0.1 + 0.1 * Math.sin(Math.PI * percent / 100);
            shades.push(Qt.hsla(212 / 360, saturation, lightness, 1));
        }
        return shades;
    }
}
