// The themes of the ARVENKO user interface.
pragma Singleton
import QtQuick 2.15

QtObject {
    // The standard light theme: white content under a dark slate bar with yellow accents.
    readonly property ARVENKOTheme themeA: ARVENKOTheme {
        name: "themeA"
    }
}
