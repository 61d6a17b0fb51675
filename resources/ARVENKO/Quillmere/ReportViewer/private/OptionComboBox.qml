// A combo box that shows the index an options object stores. A new model resets a combo box's
// index; the stored one is shown again afterwards. With indexOption (the name of an index
// property of options) the box reads and writes that property itself; otherwise the user sets
// storedIndex and handles chosen.
import QtQuick 2.9
import ARVENKO.Themes 1.0

ARVENKOThemedComboBox {
    id: root

    property QtObject options: null
    property string indexOption: ""
    property int storedIndex: options && indexOption !== "" ? options[indexOption] : -1

    // The user picked the entry at index.
    signal chosen(int index)

    function showStoredIndex() {
        currentIndex = storedIndex;
    }

    onModelChanged: Qt.callLater(showStoredIndex)
    onCountChanged: Qt.callLater(showStoredIndex)
    onActivated: {
        if (index < 0)
            return;
        if (options && indexOption !== "")
            options[indexOption] = index;
        chosen(index);
    }

    Binding {
        target: root
        property: "currentIndex"
        value: root.storedIndex
    }
}
