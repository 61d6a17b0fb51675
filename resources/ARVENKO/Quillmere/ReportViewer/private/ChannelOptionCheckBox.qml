// A check box for one setting of one channel. Without a setting of its own the channel follows
// the general value (fallback); changeRequested asks for the channel's own value, and the box
// then shows what the channel's settings hold.
import QtQuick 2.9
import ARVENKO.Themes 1.0

ARVENKOThemedCheckBox {
    id: root

    // The channel's own settings (an object keyed by setting name), undefined when it has none.
    property var settings
    property string setting: ""
    property bool fallback: true

    readonly property bool overridden: settings !== undefined && settings !== null
                                       && settings.hasOwnProperty(setting)
    readonly property bool stored: overridden ? !!settings[setting] : fallback

    signal changeRequested(string setting, bool value)

    textFormat: Text.RichText
    nextCheckState: function () {
        changeRequested(setting, !checked);
        return stored ? Qt.Checked : Qt.Unchecked;
    }

    Binding {
        target: root
        property: "checked"
        value: root.stored
    }
}
