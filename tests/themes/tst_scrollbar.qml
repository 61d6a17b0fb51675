// ARVENKOThemedScrollBar: dragging the handle, clicking the track and turning the wheel report
// the wanted position through scrolledTo, within the limits.
import QtQuick 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0

TestCase {
    id: testCase
    name: "ScrollBar"
    width: 300
    height: 420
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: barComponent

        ARVENKOThemedScrollBar {
            property var positions: []

            x: 10
            y: 10
            width: 12
            height: 400
            scrollMin: 0
            scrollMax: 1600
            scrollPos: 0
            onScrolledTo: positions = positions.concat([pos])
        }
    }

    SignalSpy {
        id: spy
        signalName: "scrolledTo"
    }

    function createBar(properties) {
        var bar = createTemporaryObject(barComponent, testCase, properties || {});
        verify(bar !== null);
        spy.clear();
        spy.target = bar;
        return bar;
    }

    function test_handle_size_follows_visible_part() {
        var bar = createBar();
        // 400 of 2000 units are visible.
        fuzzyCompare(bar.handleItem.height, 80, 0.5);
        compare(bar.handleItem.y, 0);
        bar.scrollPos = 1600;
        fuzzyCompare(bar.handleItem.y, 320, 0.5);
    }

    function test_drag_data() {
        return [
            { tag: "a quarter down", dy: 80, expected: 400 },
            { tag: "half way", dy: 160, expected: 800 },
            { tag: "past the end", dy: 600, expected: 1600 }
        ];
    }

    // Pointer positions are given in the bar's coordinates, since the handle moves under them.
    function dragHandle(bar, dy) {
        var handle = bar.handleItem;
        var x = bar.width / 2;
        var y = handle.y + handle.height / 2;
        mousePress(bar, x, y);
        mouseMove(bar, x, y + dy / 2);
        mouseMove(bar, x, y + dy);
        mouseRelease(bar, x, y + dy);
    }

    function test_drag(data) {
        var bar = createBar();
        var handle = bar.handleItem;
        dragHandle(bar, data.dy);
        verify(spy.count > 0);
        fuzzyCompare(bar.positions[bar.positions.length - 1], data.expected, 1);
        // Until the view follows, the handle shows the requested position.
        fuzzyCompare(handle.y, 320 * data.expected / 1600, 1);
    }

    function test_drag_upwards_stops_at_minimum() {
        var bar = createBar({ scrollPos: 800 });
        dragHandle(bar, -400);
        fuzzyCompare(bar.positions[bar.positions.length - 1], 0, 0.01);
    }

    function test_view_position_takes_over_after_drag() {
        var bar = createBar();
        var handle = bar.handleItem;
        dragHandle(bar, 80);
        fuzzyCompare(handle.y, 80, 0.5);
        bar.scrollPos = 1200;
        fuzzyCompare(handle.y, 240, 0.5);
    }

    function test_track_click_pages() {
        var bar = createBar();
        mouseClick(bar, bar.width / 2, 300);
        compare(spy.count, 1);
        fuzzyCompare(bar.positions[0], 360, 0.01);
    }

    function test_wheel_scrolls() {
        var bar = createBar({ scrollPos: 800, wheelStep: 50 });
        mouseWheel(bar, bar.width / 2, 200, 0, -120);
        compare(spy.count, 1);
        fuzzyCompare(bar.positions[0], 850, 0.01);
    }

    function test_nothing_to_scroll() {
        var bar = createBar({ scrollMax: 0 });
        compare(bar.handleItem.visible, false);
        mouseClick(bar, bar.width / 2, 300);
        mouseDrag(bar, bar.width / 2, 20, 0, 100);
        compare(spy.count, 0);
    }

    function test_disabled_bar_ignores_the_mouse() {
        var bar = createBar({ enabled: false });
        dragHandle(bar, 80);
        mouseClick(bar, bar.width / 2, 300);
        compare(spy.count, 0);
    }
}
