// A labelled choice among the quantities a channel offers (a list model of quantity and text);
// hidden while there is none to choose. chosen is the stored quantity ("" for the first one).
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

ColumnLayout {
    id: root

    property ARVENKOTheme theme: null
    property alias label: label.text
    property ListModel quantities: null
    property string chosen: ""
    property alias comboObjectName: combo.objectName
    // Where the quantities' texts are translated.
    property alias translationContext: combo.translationContext

    signal choose(string quantity)

    function indexOfQuantity(quantity) {
        for (var i = 0; quantities && i < quantities.count; ++i) {
            if (quantities.get(i).quantity === quantity)
                return i;
        }
        return 0;
    }

    Layout.fillWidth: true
    visible: !!quantities && quantities.count > 0

    FormLabel {
        id: label
        Layout.leftMargin: 2 * FontHelper.stdSize
    }
    ARVENKOThemedComboBox {
        id: combo
        Layout.leftMargin: 3 * FontHelper.stdSize
        Layout.fillWidth: true
        theme: root.theme
        model: root.quantities
        textRole: "text"
        textFormat: Text.RichText
        currentIndex: 0
        onActivated: {
            if (index >= 0 && index < root.quantities.count)
                root.choose(root.quantities.get(index).quantity);
        }
        Binding {
            target: combo
            property: "currentIndex"
            value: root.indexOfQuantity(root.chosen)
        }
    }
}
