// A row of a list that the user reorders by dragging it up or down by its left margin (the
// grip). While dragged, the row's content moves over the whole form (dragParent), along the
// list; each row it enters asks for the dragged row to take that place (moveRequested), and a
// drop reports the row's final place (dropped).
import QtQuick 2.9
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

MouseArea {
    id: root

    property ARVENKOTheme theme: null
    // The row's place among the shown rows (the delegate model's items index).
    property int visualIndex: 0
    // The list that bounds the drag, and the item the content is moved to while dragged.
    property Item list: null
    property Item dragParent: null
    // The content's first line (relative to the content), with which the grip is level.
    property real firstLineY: 0
    property real firstLineHeight: body.height
    // The content: one item, placed right of the grip's margin.
    default property alias contentData: body.data
    readonly property alias contentItem: body

    signal moveRequested(int from, int to)
    signal dropped(int visualIndex)

    width: implicitWidth
    implicitWidth: body.implicitWidth + FontHelper.stdSize
    implicitHeight: body.implicitHeight + 0.5 * FontHelper.stdSize

    drag.target: body
    drag.axis: Drag.YAxis
    preventStealing: true
    // The content moves within the list's height, except that its hot spot can always reach the
    // last row: a row taller than the last one could otherwise never be dropped below it.
    onPressed: {
        var top = list ? list.mapToItem(dragParent, 0, 0).y : 0;
        drag.minimumY = top;
        drag.maximumY = list ? top + list.height - Math.min(body.height, body.Drag.hotSpot.y + 1) : 0;
    }
    onReleased: {
        if (!drag.active)
            return;
        body.Drag.drop();
        root.dropped(visualIndex);
    }

    DragGrip {
        theme: root.theme
        x: Math.round((FontHelper.stdSize - width) / 2)
        y: body.y + root.firstLineY + (root.firstLineHeight - height) / 2
        visible: !root.drag.active
    }

    Item {
        id: body

        readonly property Item item: children.length > 0 ? children[0] : null

        anchors.left: parent.left
        anchors.leftMargin: FontHelper.stdSize
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: item ? item.implicitWidth : 0
        implicitHeight: item ? item.implicitHeight : 0
        width: implicitWidth
        height: implicitHeight

        Drag.active: root.drag.active
        Drag.source: root
        Drag.hotSpot.x: 15
        Drag.hotSpot.y: 15

        states: State {
            when: root.drag.active
            ParentChange {
                target: body
                parent: root.dragParent
            }
            AnchorChanges {
                target: body
                anchors.left: undefined
                anchors.verticalCenter: undefined
            }
        }
    }

    DropArea {
        anchors.fill: parent
        onEntered: root.moveRequested(drag.source.visualIndex, root.visualIndex)
    }

    // Open hand once the pointer has rested on the row's free parts for a second, closed hand
    // while the row is dragged. Beneath the row's controls, so that they keep their own hover
    // and clicks.
    MouseArea {
        id: grabHint

        property bool indicateGrab: false

        z: -1
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        propagateComposedEvents: true
        cursorShape: root.drag.active ? Qt.ClosedHandCursor
                                      : indicateGrab ? Qt.OpenHandCursor : Qt.ArrowCursor
        onEntered: hoverTimer.restart()
        onPositionChanged: {
            indicateGrab = false;
            hoverTimer.restart();
        }
        onExited: {
            hoverTimer.stop();
            indicateGrab = false;
        }

        Timer {
            id: hoverTimer
            interval: 1000
            onTriggered: grabHint.indicateGrab = grabHint.containsMouse
        }
        Connections {
            target: root.drag
            function onActiveChanged() {
                grabHint.indicateGrab = false;
                if (!root.drag.active)
                    hoverTimer.restart();
            }
        }
    }
}
