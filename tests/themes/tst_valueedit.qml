// ValueEdit: typed values are rounded to the significant digits and limited, shown with their
// unit, and reported through valueWasEdited; Enter can force the report; steps change the last
// digit or the decade.
import QtQuick 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

TestCase {
    id: testCase
    name: "ValueEdit"
    width: 400
    height: 200
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: editComponent

        ValueEdit {
            property var edits: []

            width: 200
            onValueWasEdited: edits = edits.concat([value])
        }
    }

    function createEdit(properties) {
        var edit = createTemporaryObject(editComponent, testCase, properties);
        verify(edit !== null);
        return edit;
    }

    function type(edit, text) {
        edit.forceActiveFocus();
        tryVerify(function() { return edit.textField.activeFocus; });
        edit.textField.text = text;
        keyClick(Qt.Key_Return);
    }

    function test_shows_value_with_unit_data() {
        return [
            { tag: "percentage", quantity: "Percentage", digits: 3, value: 10, text: "10 %" },
            { tag: "points", quantity: "Points", digits: 3, value: 9, text: "9 pt" },
            { tag: "points rounded to three digits", quantity: "Points", digits: 3, value: 12.345, text: "12.3 pt" },
            { tag: "points rounded to two digits", quantity: "Points", digits: 2, value: 12.345, text: "12 pt" },
            { tag: "not a number", quantity: "Points", digits: 3, value: NaN, text: "" }
        ];
    }

    function test_shows_value_with_unit(data) {
        var edit = createEdit({ quantity: QuantityManager.quantity(data.quantity),
                                formatterSignificantDigits: data.digits, value: data.value });
        compare(edit.text, data.text);
    }

    function test_typed_value_data() {
        return [
            { tag: "inside the limits", typed: "42", edited: [42], text: "42 %" },
            { tag: "above the maximum", typed: "150", edited: [100], text: "100 %" },
            { tag: "below the minimum", typed: "0.2", edited: [1], text: "1 %" },
            { tag: "negative", typed: "-5", edited: [1], text: "1 %" },
            { tag: "with the unit", typed: "55 %", edited: [55], text: "55 %" },
            { tag: "rounded to three significant digits", typed: "12.345", edited: [12.3], text: "12.3 %" },
            { tag: "rounding up", typed: "99.96", edited: [100], text: "100 %" },
            { tag: "not a number", typed: "abc", edited: [], text: "10 %" },
            { tag: "empty", typed: "", edited: [], text: "10 %" }
        ];
    }

    function test_typed_value(data) {
        var edit = createEdit({ quantity: QuantityManager.quantity("Percentage"), minValue: 1,
                                maxValue: 100, value: 10 });
        type(edit, data.typed);
        compare(edit.edits, data.edited);
        compare(edit.text, data.text);
        // The owner's value stays as it was until the owner writes it.
        compare(edit.value, 10);
    }

    function test_significant_digits_of_points_data() {
        return [
            { tag: "three digits", digits: 3, typed: "9.876", edited: 9.88, text: "9.88 pt" },
            { tag: "two digits", digits: 2, typed: "9.876", edited: 9.9, text: "9.9 pt" },
            { tag: "four digits", digits: 4, typed: "0.12345", edited: 0.1235, text: "0.1235 pt" },
            { tag: "smallest allowed", digits: 3, typed: "0.01", edited: 0.1, text: "0.1 pt" }
        ];
    }

    function test_significant_digits_of_points(data) {
        var edit = createEdit({ quantity: QuantityManager.quantity("Points"), minValue: 0.1,
                                maxValue: 100, formatterSignificantDigits: data.digits,
                                value: 9 });
        type(edit, data.typed);
        compare(edit.edits.length, 1);
        fuzzyCompare(edit.edits[0], data.edited, 1e-12);
        compare(edit.text, data.text);
    }

    function test_enter_forces_update_data() {
        return [
            { tag: "forced", force: true, edited: [10] },
            { tag: "not forced", force: false, edited: [] }
        ];
    }

    function test_enter_forces_update(data) {
        var edit = createEdit({ quantity: QuantityManager.quantity("Percentage"), minValue: 1,
                                maxValue: 100, value: 10, enterForcesValueUpdate: data.force });
        type(edit, "10");
        compare(edit.edits, data.edited);
    }

    function test_focus_loss_commits() {
        var edit = createEdit({ quantity: QuantityManager.quantity("Percentage"), minValue: 1,
                                maxValue: 100, value: 10 });
        var other = createTemporaryQmlObject(
                "import QtQuick 2.15; Item { focus: true; width: 10; height: 10 }", testCase);
        edit.forceActiveFocus();
        edit.textField.text = "25";
        other.forceActiveFocus();
        compare(edit.edits, [25]);
    }

    function test_owner_value_replaces_edit() {
        var edit = createEdit({ quantity: QuantityManager.quantity("Percentage"), value: 10 });
        type(edit, "30");
        compare(edit.text, "30 %");
        edit.value = 70;
        compare(edit.text, "70 %");
        compare(edit.shownValue, 70);
    }

    function test_steps_data() {
        return [
            { tag: "up in the last digit", decade: false, value: 9, key: Qt.Key_Up, edited: 9.01 },
            { tag: "down in the last digit", decade: false, value: 9, key: Qt.Key_Down, edited: 8.99 },
            { tag: "down from a power of ten", decade: false, value: 10, key: Qt.Key_Down, edited: 9.99 },
            { tag: "up by a decade", decade: true, value: 5, key: Qt.Key_Up, edited: 50 },
            { tag: "down by a decade", decade: true, value: 5, key: Qt.Key_Down, edited: 0.5 },
            { tag: "up by a decade to the maximum", decade: true, value: 20, key: Qt.Key_Up, edited: 100 },
            { tag: "down by a decade to the minimum", decade: true, value: 0.5, key: Qt.Key_Down, edited: 0.1 }
        ];
    }

    function test_steps(data) {
        var edit = createEdit({ quantity: QuantityManager.quantity("Points"), minValue: 0.1,
                                maxValue: 100, value: data.value, decadeChange: data.decade });
        edit.forceActiveFocus();
        tryVerify(function() { return edit.textField.activeFocus; });
        keyClick(data.key);
        compare(edit.edits.length, 1);
        fuzzyCompare(edit.edits[0], data.edited, 1e-9);
    }

    function test_step_at_limit_reports_nothing() {
        var edit = createEdit({ quantity: QuantityManager.quantity("Percentage"), minValue: 1,
                                maxValue: 100, value: 100 });
        edit.forceActiveFocus();
        keyClick(Qt.Key_Up);
        compare(edit.edits, []);
    }
}
