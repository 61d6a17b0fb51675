// The status line of an export above the report: fades in while showing, takes no room when
// hidden, and a failure stays until the user dismisses it.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0

InfoMessage {
    id: root

    property bool showing: false
    property bool failed: false

    Layout.fillWidth: true
    Layout.preferredHeight: visible ? implicitHeight : 0
    Layout.minimumHeight: visible ? implicitHeight : 0
    Layout.maximumHeight: visible ? implicitHeight : 0
    fontFactor: 1.25
    opacity: showing ? 1 : 0
    visible: opacity > 0
    error: failed
    dismissable: failed

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }
}
