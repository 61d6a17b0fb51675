// A turning ring that shows work in progress; it turns only while it can be seen.
import QtQuick 2.15
import ARVENKO.Utilities 1.0

Item {
    id: root

    property alias sourceSize: ring.sourceSize
    readonly property bool spinning: rotation.running

    implicitWidth: FontHelper.stdSize * 2
    implicitHeight: FontHelper.stdSize * 2

    Image {
        id: ring
        anchors.fill: parent
        source: "images/spinner.svg"
        sourceSize: Qt.size(Math.max(1, root.width), Math.max(1, root.height))
        fillMode: Image.PreserveAspectFit
        smooth: true

        RotationAnimator on rotation {
            id: rotation
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: root.visible && root.opacity > 0
        }
    }
}
