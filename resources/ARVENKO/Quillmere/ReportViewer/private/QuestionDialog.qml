// A yes/no question with a warning mark, its text in styled text (already translated, with any
// file name escaped).
import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

OverlayDialog {
    id: root

    property alias text: label.text
    property alias labelObjectName: label.objectName

    standardButtons: Dialog.Yes | Dialog.No

    RowLayout {
        spacing: FontHelper.stdSize

        WarningIcon {
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            Layout.topMargin: FontHelper.stdSize
            sourceSize.height: FontHelper.stdSize
        }
        WrappingLabel {
            id: label
            // A fixed width keeps the dialog's size from depending on the wrapping.
            Layout.preferredWidth: 32 * FontHelper.stdSize
            Layout.topMargin: FontHelper.stdSize
            Layout.bottomMargin: 0.5 * FontHelper.stdSize
            color: ARVENKOThemes.themeA.glyph
            textFormat: Text.StyledText
        }
    }
}
