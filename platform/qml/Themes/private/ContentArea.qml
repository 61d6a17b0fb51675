// The content of a themed window; minimumWidth and minimumHeight are the content's minimum size,
// which the window adds its title bar to.
import QtQuick 2.15

Item {
    property real minimumWidth: 0
    property real minimumHeight: 0
}
