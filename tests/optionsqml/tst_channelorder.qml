// The order of the channels in the general options: a channel row dragged by its grip stores
// the new order of the channels, and the reset of the per-channel settings restores the report's
// order. Real view models with the sample report's channels, a real (blank) page view that runs
// the form's page scripts, real mouse events.
import QtQuick 2.15
import QtTest 1.15
import QtWebEngine 1.10
import ARVENKO.Themes 1.0
import ARVENKO.Quillmere.ReportViewer 1.0

TestCase {
    id: testCase
    name: "ChannelOrder"
    width: 1400
    height: 1600
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: viewModelComponent
        ReportViewModel {}
    }
    // The page view as the form uses it: page operations counted in webViewReady.
    Component {
        id: viewComponent
        WebEngineView {
            property int webViewReady: 0
            property string generatedHtml: ""
            property var pageContent: ({})

            x: 1200
            width: 100
            height: 100
            url: "about:blank"
        }
    }
    Component {
        id: optionsComponent
        GeneralOptions {
            theme: ARVENKOThemes.themeA
        }
    }

    function createOptions() {
        var viewModel = createTemporaryObject(viewModelComponent, testCase);
        verify(viewModel !== null);
        viewModel.setReportFile(sampleReportUrl);
        verify(viewModel.loadReportFile());
        tryVerify(function () { return viewModel.optionsVM.devices.length === 3; }, 10000,
                  "the sample report's three channels");
        var view = createTemporaryObject(viewComponent, testCase);
        verify(view !== null);
        tryVerify(function () { return !view.loading && view.loadProgress === 100; }, 10000);
        var options = createTemporaryObject(optionsComponent, testCase,
                                            { "vm": viewModel.optionsVM, "view": view });
        verify(options !== null);
        waitForRows(options, [1, 2, 3]);
        // The list grows row by row to the rows' heights; each row is made once it has room.
        tryVerify(function () {
            return [1, 2, 3].every(function (id) {
                return findChild(options, "deviceRow_" + id) !== null;
            });
        }, 5000, "a row for every channel");
        return options;
    }

    // The channel ids of the rows, top to bottom.
    function shownChannels(options) {
        var list = findChild(options, "devicesList");
        var ids = [];
        for (var i = 0; i < list.model.items.count; ++i)
            ids.push(list.model.items.get(i).model.modelData.deviceId);
        return ids;
    }

    function waitForRows(options, expected) {
        tryVerify(function () { return shownChannels(options).join() === expected.join(); }, 5000,
                  "rows " + shownChannels(options).join() + ", expected " + expected.join());
    }

    function row(options, deviceId) {
        var item = findChild(options, "deviceRow_" + deviceId);
        verify(item !== null, "no row for channel " + deviceId);
        return item;
    }

    // Drags the row by its grip onto the middle of the row target, in small steps, grabbed
    // level with the drag's hot spot (which trails the pointer by the drag threshold).
    function dragRow(item, target) {
        var from = item.mapToItem(testCase, 4, (item.height - item.contentItem.height) / 2 + 15);
        var to = target.mapToItem(testCase, 4, target.height / 2);
        mousePress(testCase, from.x, from.y);
        var steps = 12;
        for (var i = 1; i <= steps; ++i)
            mouseMove(testCase, from.x + (to.x - from.x) * i / steps,
                      from.y + (to.y - from.y) * i / steps, 20);
        tryVerify(function () { return item.drag.active; });
        mouseRelease(testCase, to.x, to.y);
        tryVerify(function () { return !item.drag.active; });
    }

    function test_draggedChannelStoresTheOrder_data() {
        return [
            // Channel 1's row (with RIV values) is taller than the last one and still reaches
            // the last place.
            { tag: "first channel down to the last", from: 1, to: 3, expected: [2, 3, 1] },
            { tag: "last channel to the top", from: 3, to: 1, expected: [3, 1, 2] },
            { tag: "second channel down one", from: 2, to: 3, expected: [1, 3, 2] }
        ];
    }

    function test_draggedChannelStoresTheOrder(data) {
        var options = createOptions();
        dragRow(row(options, data.from), row(options, data.to));
        tryCompare(options.view, "webViewReady", 0);
        compare(options.vm.deviceOrder, data.expected);
        waitForRows(options, data.expected);
    }

    function test_resetRestoresTheReportsOrder() {
        var options = createOptions();
        dragRow(row(options, 3), row(options, 1));
        tryCompare(options.view, "webViewReady", 0);
        compare(options.vm.deviceOrder, [3, 1, 2]);
        mouseClick(findChild(options, "resetPerChannelSettingsButton"));
        compare(options.vm.deviceOrder, []);
        tryCompare(options.view, "webViewReady", 0);
        waitForRows(options, [1, 2, 3]);
    }
}
