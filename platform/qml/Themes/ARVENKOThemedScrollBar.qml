// A scroll bar for views that report their own scroll position (a web page, for instance): it
// shows scrollPos within scrollMin ... scrollMax and emits scrolledTo(pos) when the user drags the
// handle, clicks the track or turns the wheel over it; the owner scrolls the view, and the view's
// new position comes back through scrollPos.
import QtQuick 2.15
import ARVENKO.Utilities 1.0

Item {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property int orientation: Qt.Vertical
    property real scrollMin: 0
    property real scrollMax: 0
    property real scrollPos: 0
    // Extent of the visible part in scroll units; the bar's own length when not set.
    property real pageSize: -1
    // Scroll units per wheel notch.
    property real wheelStep: FontHelper.stdSize * 3
    readonly property bool pressed: handleArea.pressed || trackArea.pressed
    readonly property alias handleItem: handle

    signal scrolledTo(real pos)

    readonly property bool vertical: orientation === Qt.Vertical
    readonly property real range: Math.max(0, scrollMax - scrollMin)
    readonly property real length: vertical ? height : width
    readonly property real visibleExtent: pageSize > 0 ? pageSize : length
    readonly property real handleLength: range > 0
            ? Math.min(length, Math.max(FontHelper.stdSize * 1.5,
                                        length * visibleExtent / (visibleExtent + range)))
            : length
    readonly property real travel: Math.max(0, length - handleLength)

    // While the user moves the bar it shows the requested position until the view follows.
    property real requestedPos: 0
    property bool showsRequest: false
    readonly property real shownPos: clampPos(showsRequest ? requestedPos : scrollPos)

    function clampPos(pos) {
        if (!(pos > scrollMin))
            return scrollMin;
        return Math.min(pos, scrollMin + range);
    }

    function request(pos) {
        var target = clampPos(pos);
        requestedPos = target;
        showsRequest = true;
        scrolledTo(target);
    }

    onScrollPosChanged: if (!handleArea.pressed) showsRequest = false
    onRangeChanged: if (!handleArea.pressed) showsRequest = false

    implicitWidth: vertical ? Math.round(FontHelper.stdSize * 0.75) : FontHelper.stdSize * 6
    implicitHeight: vertical ? FontHelper.stdSize * 6 : Math.round(FontHelper.stdSize * 0.75)
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: track
        anchors.fill: parent
        color: root.theme.info
        border.color: root.theme.infoBorder
        border.width: 1

        MouseArea {
            id: trackArea
            anchors.fill: parent
            enabled: root.range > 0
            // A click beside the handle moves by most of a page towards the click.
            onPressed: {
                var at = root.vertical ? mouse.y : mouse.x;
                var handleStart = root.vertical ? handle.y : handle.x;
                var step = root.visibleExtent * 0.9;
                root.request(root.shownPos + (at < handleStart ? -step : step));
            }
            onWheel: {
                var delta = root.vertical ? wheel.angleDelta.y : wheel.angleDelta.x;
                if (delta === 0)
                    delta = root.vertical ? wheel.angleDelta.x : wheel.angleDelta.y;
                if (delta !== 0)
                    root.request(root.shownPos - delta / 120 * root.wheelStep);
                wheel.accepted = true;
            }
        }
    }

    Rectangle {
        id: handle

        readonly property real offset: root.range > 0
                ? root.travel * (root.shownPos - root.scrollMin) / root.range : 0
        readonly property real inset: 2

        x: root.vertical ? inset : offset
        y: root.vertical ? offset : inset
        width: root.vertical ? root.width - 2 * inset : root.handleLength
        height: root.vertical ? root.handleLength : root.height - 2 * inset
        radius: Math.min(width, height) / 2
        visible: root.range > 0
        color: handleArea.pressed ? ARVENKOColors.slate[65]
               : handleArea.containsMouse ? ARVENKOColors.slate[52]
               : ARVENKOColors.slate[38]

        Behavior on color {
            ColorAnimation { duration: 100 }
        }

        MouseArea {
            id: handleArea

            property real grabOffset: 0

            function pointerAlongBar(mouse) {
                var point = mapToItem(root, mouse.x, mouse.y);
                return root.vertical ? point.y : point.x;
            }

            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onPressed: grabOffset = pointerAlongBar(mouse) - handle.offset
            onPositionChanged: {
                if (!pressed || root.travel <= 0)
                    return;
                var fraction = (pointerAlongBar(mouse) - grabOffset) / root.travel;
                fraction = Math.max(0, Math.min(1, fraction));
                var pos = root.scrollMin + fraction * root.range;
                if (!root.showsRequest || pos !== root.requestedPos)
                    root.request(pos);
            }
        }
    }
}
