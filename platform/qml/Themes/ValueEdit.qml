// An editor for a value of a quantity: shows the value with its unit and the chosen significant
// digits, takes typed numbers (with or without the unit), rounds and limits them to
// minValue ... maxValue, and reports the result through valueWasEdited(value). The owner writes
// the value back to wherever it lives; until value changes, the editor shows the edited value.
// The step buttons and the Up/Down keys change the last shown digit, or with decadeChange the
// whole decade (times or divided by ten).
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0

FocusScope {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property var quantity: ({ "name": "", "unit": "", "siPrefixes": false, "valid": false })
    property real value: NaN
    property real minValue: -Infinity
    property real maxValue: Infinity
    property bool decadeChange: false
    property bool enterForcesValueUpdate: false
    property int formatterSignificantDigits: 3
    readonly property alias text: field.text
    readonly property real shownValue: d.shownValue
    readonly property alias textField: field

    signal valueWasEdited(real value)

    function sameValue(a, b) {
        return (isNaN(a) && isNaN(b)) || a === b;
    }

    function limited(number) {
        return Math.min(Math.max(formatter.round(number), minValue), maxValue);
    }

    // Takes the typed text; force reports the value even when it did not change.
    function commit(force) {
        var typed = formatter.parse(field.text);
        if (isNaN(typed)) {
            d.refreshText();
            return;
        }
        var edited = limited(typed);
        var changed = !sameValue(edited, d.shownValue);
        d.shownValue = edited;
        d.refreshText();
        if (changed || force)
            valueWasEdited(edited);
    }

    function stepBy(direction) {
        var current = isNaN(d.shownValue) ? (isFinite(minValue) ? minValue : 0) : d.shownValue;
        var next;
        if (decadeChange) {
            if (current === 0)
                next = direction > 0 ? Math.pow(10, 1 - formatterSignificantDigits) : 0;
            else
                next = direction > 0 === current > 0 ? current * 10 : current / 10;
        } else {
            // From a power of ten downwards the next smaller digit is the one that changes.
            var magnitude = Math.abs(current) * (direction < 0 ? 1 - 1e-12 : 1);
            var exponent = magnitude > 0 ? Math.floor(Math.log(magnitude) / Math.LN10) : 0;
            var step = Math.pow(10, exponent - formatterSignificantDigits + 1);
            next = current + direction * step;
        }
        var edited = limited(next);
        if (sameValue(edited, d.shownValue))
            return;
        d.shownValue = edited;
        d.refreshText();
        valueWasEdited(edited);
    }

    implicitWidth: Math.round(FontHelper.stdSize * 7)
    implicitHeight: field.implicitHeight

    onValueChanged: {
        d.shownValue = value;
        d.refreshText();
    }
    onQuantityChanged: d.refreshText()
    onFormatterSignificantDigitsChanged: d.refreshText()
    Component.onCompleted: {
        d.shownValue = value;
        d.refreshText();
    }

    QtObject {
        id: d

        property real shownValue: NaN
        property bool acceptedByEnter: false

        function refreshText() {
            field.text = formatter.format(shownValue);
        }
    }

    ValueFormatter {
        id: formatter
        quantity: root.quantity
        significantDigits: root.formatterSignificantDigits
        onLocaleChanged: d.refreshText()
    }

    ARVENKOThemedTextField {
        id: field

        anchors.fill: parent
        focus: true
        theme: root.theme
        rightPadding: stepButtons.width + Math.round(FontHelper.stdSize * 0.3)
        horizontalAlignment: TextInput.AlignRight
        inputMethodHints: Qt.ImhFormattedNumbersOnly

        // Enter commits first; the key then goes on to the dialog or form around the editor.
        onAccepted: {
            d.acceptedByEnter = true;
            root.commit(root.enterForcesValueUpdate);
        }
        onEditingFinished: {
            if (d.acceptedByEnter)
                d.acceptedByEnter = false;
            else
                root.commit(false);
        }
        Keys.onUpPressed: root.stepBy(1)
        Keys.onDownPressed: root.stepBy(-1)
        Keys.onEscapePressed: {
            // An unfinished edit is dropped; a second Escape reaches the dialog.
            var shown = formatter.format(d.shownValue);
            if (field.text !== shown)
                field.text = shown;
            else
                event.accepted = false;
        }
    }

    Column {
        id: stepButtons

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(FontHelper.stdSize * 1.1)

        Repeater {
            model: [1, -1]

            T.AbstractButton {
                id: stepButton

                width: stepButtons.width
                height: Math.floor((root.height - 4) / 2)
                focusPolicy: Qt.NoFocus
                autoRepeat: true
                hoverEnabled: true
                enabled: root.enabled
                onClicked: root.stepBy(modelData)
                Accessible.name: modelData > 0 ? qsTr("Increase") : qsTr("Decrease")

                background: Rectangle {
                    radius: 2
                    color: stepButton.down ? root.theme.controlPressed
                           : stepButton.hovered ? root.theme.controlHover : "transparent"
                }

                contentItem: Image {
                    source: "images/chevron-dark.svg"
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectFit
                    rotation: modelData > 0 ? 180 : 0
                    opacity: stepButton.enabled ? 0.85 : 0.35
                }
            }
        }
    }
}
