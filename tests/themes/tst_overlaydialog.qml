// OverlayDialog: accepting, rejecting, the keep-open rule of the accepted event, the keys and
// the standard buttons, and a question stacked on another dialog.
import QtQuick 2.15
import QtQuick.Dialogs 1.2
import QtTest 1.15
import ARVENKO.Themes 1.0

TestCase {
    id: testCase
    name: "OverlayDialog"
    width: 640
    height: 480
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: dialogComponent

        OverlayDialog {
            id: dialog

            property bool keepOpen: false
            property int acceptedCount: 0
            property int rejectedCount: 0
            property var lastEvent: null

            onAccepted: {
                acceptedCount += 1;
                lastEvent = event;
                event.accepted = keepOpen;
            }
            onRejected: rejectedCount += 1

            ARVENKOThemedTextField {
                id: field
                objectName: "field"
                focus: true
                text: "content"
            }
        }
    }

    function createDialog(properties) {
        var dialog = createTemporaryObject(dialogComponent, testCase, properties || {});
        verify(dialog !== null);
        return dialog;
    }

    function findButton(dialog, text) {
        var stack = [dialog];
        while (stack.length > 0) {
            var item = stack.pop();
            if (item.hasOwnProperty("highlighted") && item.text === text)
                return item;
            for (var i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return null;
    }

    function test_opens_over_parent() {
        var dialog = createDialog();
        compare(dialog.visible, false);
        dialog.open();
        compare(dialog.visible, true);
        compare(dialog.width, testCase.width);
        compare(dialog.height, testCase.height);
        tryVerify(function() { return dialog.activeFocus; });
        dialog.close();
        compare(dialog.visible, false);
        compare(dialog.acceptedCount, 0);
        compare(dialog.rejectedCount, 0);
    }

    function test_accept_closes_unless_event_accepted_data() {
        return [
            { tag: "handler leaves the event alone", keepOpen: false, visibleAfter: false },
            { tag: "handler sets event.accepted", keepOpen: true, visibleAfter: true }
        ];
    }

    function test_accept_closes_unless_event_accepted(data) {
        var dialog = createDialog({ keepOpen: data.keepOpen });
        dialog.open();
        dialog.accept();
        compare(dialog.acceptedCount, 1);
        compare(dialog.lastEvent.accepted, data.keepOpen);
        compare(dialog.visible, data.visibleAfter);
        compare(dialog.rejectedCount, 0);
    }

    function test_reject_closes() {
        var dialog = createDialog({ keepOpen: true });
        dialog.open();
        dialog.reject();
        compare(dialog.rejectedCount, 1);
        compare(dialog.acceptedCount, 0);
        compare(dialog.visible, false);
    }

    function test_keys_data() {
        return [
            { tag: "Return accepts", key: Qt.Key_Return, buttons: Dialog.Yes | Dialog.No, accepted: 1, rejected: 0 },
            { tag: "Enter accepts", key: Qt.Key_Enter, buttons: Dialog.Ok, accepted: 1, rejected: 0 },
            { tag: "Return accepts without standard buttons", key: Qt.Key_Return, buttons: 0, accepted: 1, rejected: 0 },
            { tag: "Return does not accept a dialog that can only be closed", key: Qt.Key_Return, buttons: Dialog.Close, accepted: 0, rejected: 0 },
            { tag: "Escape rejects", key: Qt.Key_Escape, buttons: Dialog.Yes | Dialog.No, accepted: 0, rejected: 1 },
            { tag: "Escape closes a dialog that can only be closed", key: Qt.Key_Escape, buttons: Dialog.Close, accepted: 0, rejected: 1 }
        ];
    }

    // The key goes to the focused text field inside the dialog and reaches the dialog from there.
    function test_keys(data) {
        var dialog = createDialog({ standardButtons: data.buttons });
        dialog.open();
        var field = findChild(dialog, "field");
        tryVerify(function() { return field.activeFocus; });
        keyClick(data.key);
        compare(dialog.acceptedCount, data.accepted);
        compare(dialog.rejectedCount, data.rejected);
        compare(dialog.visible, data.accepted + data.rejected === 0);
    }

    function test_standard_buttons_data() {
        return [
            { tag: "Yes accepts", buttons: Dialog.Yes | Dialog.No, text: "Yes", accepted: 1, rejected: 0, clicked: Dialog.Yes },
            { tag: "No rejects", buttons: Dialog.Yes | Dialog.No, text: "No", accepted: 0, rejected: 1, clicked: Dialog.No },
            { tag: "OK accepts", buttons: Dialog.Ok, text: "OK", accepted: 1, rejected: 0, clicked: Dialog.Ok },
            { tag: "Close rejects", buttons: Dialog.Close, text: "Close", accepted: 0, rejected: 1, clicked: Dialog.Close }
        ];
    }

    function test_standard_buttons(data) {
        var dialog = createDialog({ standardButtons: data.buttons });
        dialog.open();
        var button = findButton(dialog, data.text);
        verify(button !== null, "no button " + data.text);
        verify(button.visible);
        mouseClick(button);
        compare(dialog.acceptedCount, data.accepted);
        compare(dialog.rejectedCount, data.rejected);
        compare(dialog.clickedButton, data.clicked);
        compare(dialog.visible, false);
    }

    function test_buttons_follow_standard_buttons() {
        var dialog = createDialog({ standardButtons: Dialog.Yes | Dialog.No });
        dialog.open();
        verify(findButton(dialog, "Yes") !== null);
        verify(findButton(dialog, "No") !== null);
        verify(findButton(dialog, "OK") === null);
        dialog.standardButtons = Dialog.Ok;
        verify(findButton(dialog, "OK") !== null);
        verify(findButton(dialog, "Yes") === null);
    }

    function test_backdrop_takes_clicks() {
        var clicks = 0;
        var below = createTemporaryQmlObject(
                "import QtQuick 2.15; MouseArea { anchors.fill: parent }", testCase);
        below.clicked.connect(function() { clicks += 1; });
        var dialog = createDialog();
        mouseClick(testCase, 5, 5);
        compare(clicks, 1);
        dialog.open();
        mouseClick(testCase, 5, 5);
        compare(clicks, 1);
        compare(dialog.visible, true);
    }

    // The export flow of the report window: the options dialog stays open while a question,
    // moved onto it, asks whether to overwrite; each answer detaches the steps it attached.
    function test_question_over_dialog_runs_one_export() {
        var options = createDialog();
        var question = createDialog({ standardButtons: Dialog.Yes | Dialog.No });
        var exports = 0;
        var focusSteps = 0;
        function exportStep() {
            detach();
            exports += 1;
            options.close();
        }
        function focusStep() {
            detach();
            focusSteps += 1;
            options.forceActiveFocus();
        }
        function detach() {
            question.accepted.disconnect(exportStep);
            question.rejected.disconnect(focusStep);
        }
        options.accepted.connect(function(event) {
            event.accepted = true;
            question.parent = options;
            question.accepted.connect(exportStep);
            question.rejected.connect(focusStep);
            question.open();
        });

        options.open();
        options.accept();
        compare(options.visible, true);
        compare(question.visible, true);
        compare(question.parent, options);
        mouseClick(findButton(question, "No"));
        compare(question.visible, false);
        compare(options.visible, true);
        compare(focusSteps, 1);
        tryVerify(function() { return options.activeFocus; });
        compare(exports, 0);

        options.accept();
        compare(question.visible, true);
        mouseClick(findButton(question, "Yes"));
        compare(exports, 1);
        compare(focusSteps, 1);
        compare(options.visible, false);
        compare(question.visible, false);
    }

    function test_last_opened_lies_on_top() {
        var first = createDialog();
        var second = createDialog();
        second.open();
        first.open();
        verify(first.z > second.z);
    }
}
