// The order of the report's tables in the general options: rows follow the order stored in the
// view model, a row dragged by its grip stores its new place, and the reset restores the
// default order. Real view models, real mouse events.
import QtQuick 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Quillmere.ReportViewer 1.0

TestCase {
    id: testCase
    name: "TableOrder"
    width: 1000
    height: 900
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    readonly property var defaultOrder: ["generalInfoOrder", "calibConfigOrder",
        "measuredValuesOrder", "screenshotsOrder", "assessmentsOrder"]

    Component {
        id: viewModelComponent
        ReportViewModel {}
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
        var vm = viewModel.optionsVM;
        // Each test starts from the default order, whatever an earlier one stored.
        for (var i = 0; i < defaultOrder.length; ++i)
            vm[defaultOrder[i]] = i;
        var options = createTemporaryObject(optionsComponent, testCase, { "vm": vm });
        verify(options !== null);
        tryVerify(function () { return shownOrder(options).length === defaultOrder.length; });
        return options;
    }

    // The order properties of the table rows, top to bottom.
    function shownOrder(options) {
        var list = findChild(options, "tablesList");
        var order = [];
        for (var i = 0; i < list.model.items.count; ++i)
            order.push(list.model.items.get(i).model.orderProperty);
        return order;
    }

    // The order properties sorted by the positions the view model stores.
    function storedOrder(vm) {
        return defaultOrder.slice(0).sort(function (a, b) { return vm[a] - vm[b]; });
    }

    function waitForRows(options, expected) {
        tryVerify(function () { return shownOrder(options).join() === expected.join(); }, 5000,
                  "rows " + shownOrder(options).join() + ", expected " + expected.join());
    }

    function row(options, orderProperty) {
        var item = findChild(options, "tableRow_" + orderProperty);
        verify(item !== null, "no row for " + orderProperty);
        return item;
    }

    // Drags the row by its grip (its left margin) onto the middle of the row target, in small
    // steps. Grabbed level with the drag's hot spot, which trails the pointer by the drag
    // threshold.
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

    function test_rowsFollowTheStoredOrder_data() {
        return [
            { tag: "assessments first", property: "assessmentsOrder", position: 0,
              expected: ["assessmentsOrder", "generalInfoOrder", "calibConfigOrder",
                         "measuredValuesOrder", "screenshotsOrder"] },
            { tag: "general information last", property: "generalInfoOrder", position: 4,
              expected: ["calibConfigOrder", "measuredValuesOrder", "screenshotsOrder",
                         "assessmentsOrder", "generalInfoOrder"] },
            { tag: "measured values up one", property: "measuredValuesOrder", position: 1,
              expected: ["generalInfoOrder", "measuredValuesOrder", "calibConfigOrder",
                         "screenshotsOrder", "assessmentsOrder"] },
            { tag: "a place beyond the end is the last", property: "calibConfigOrder",
              position: 9,
              expected: ["generalInfoOrder", "measuredValuesOrder", "screenshotsOrder",
                         "assessmentsOrder", "calibConfigOrder"] }
        ];
    }

    function test_rowsFollowTheStoredOrder(data) {
        var options = createOptions();
        compare(shownOrder(options), defaultOrder);
        options.vm[data.property] = data.position;
        compare(storedOrder(options.vm), data.expected);
        waitForRows(options, data.expected);
    }

    function test_draggedRowStoresItsPlace_data() {
        return [
            { tag: "first row down two", from: 0, to: 2,
              expected: ["calibConfigOrder", "measuredValuesOrder", "generalInfoOrder",
                         "screenshotsOrder", "assessmentsOrder"] },
            { tag: "last row to the top", from: 4, to: 0,
              expected: ["assessmentsOrder", "generalInfoOrder", "calibConfigOrder",
                         "measuredValuesOrder", "screenshotsOrder"] },
            { tag: "second row down to the last", from: 1, to: 4,
              expected: ["generalInfoOrder", "measuredValuesOrder", "screenshotsOrder",
                         "assessmentsOrder", "calibConfigOrder"] },
            { tag: "fourth row up one", from: 3, to: 2,
              expected: ["generalInfoOrder", "calibConfigOrder", "screenshotsOrder",
                         "measuredValuesOrder", "assessmentsOrder"] }
        ];
    }

    function test_draggedRowStoresItsPlace(data) {
        var options = createOptions();
        var dragged = row(options, defaultOrder[data.from]);
        dragRow(dragged, row(options, defaultOrder[data.to]));
        tryCompare(options.vm, defaultOrder[data.from], data.to);
        compare(storedOrder(options.vm), data.expected);
        waitForRows(options, data.expected);
    }

    function test_resetRestoresTheDefaultOrder() {
        var options = createOptions();
        options.vm.assessmentsOrder = 0;
        options.vm.generalInfoOrder = 4;
        waitForRows(options, ["assessmentsOrder", "calibConfigOrder", "measuredValuesOrder",
                              "screenshotsOrder", "generalInfoOrder"]);
        mouseClick(findChild(options, "resetDefaultOrdering"));
        compare(storedOrder(options.vm), defaultOrder);
        for (var i = 0; i < defaultOrder.length; ++i)
            compare(options.vm[defaultOrder[i]], i, defaultOrder[i]);
        waitForRows(options, defaultOrder);
    }
}
