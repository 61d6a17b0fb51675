// A check box that shows and flips one boolean property of an options object. Clicking writes
// the flipped value; the box then shows what the object stored, so it never disagrees with it.
// An option the shown report cannot show is disabled and says so after its label.
import QtQuick 2.9
import ARVENKO.Themes 1.0

ARVENKOThemedCheckBox {
    id: root

    property QtObject options: null
    // The name of the boolean property of options.
    property string option: ""
    property string label: ""
    property bool available: true
    // Said after the label of an option that is not available (already translated).
    property string unavailableHint: ""

    readonly property bool stored: !!options && option !== "" && !!options[option]

    textFormat: Text.RichText
    enabled: available
    text: available || unavailableHint === ""
          ? label
          : textFormat === Text.PlainText ? label + "  (" + unavailableHint + ")"
                                          : label + "&nbsp;&nbsp;<i>(" + unavailableHint + ")</i>"
    nextCheckState: function () {
        if (options && option !== "")
            options[option] = !options[option];
        return stored ? Qt.Checked : Qt.Unchecked;
    }

    Binding {
        target: root
        property: "checked"
        value: root.stored
    }
}
