// The window under ARVENKOThemedWindow. The themed window shows its title as rich text in its own
// title bar; the system's title bar gets the plain text through windowTitleText.
import QtQuick 2.15
import QtQuick.Controls 2.15

ApplicationWindow {
    property string windowTitleText
    default property alias content: contentArea.data
    property alias myContentItem: contentArea

    title: windowTitleText

    ContentArea {
        id: contentArea
        anchors.fill: parent
    }
}
