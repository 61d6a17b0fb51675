// A section that opens and closes below its header. headerItem is shown beside the open/close
// toggle; the expander's children are the section's content, laid out in a column.
// The expander is a layout itself: its size follows from the header's and the content's through
// the layout engine. A binding that read the content layout's implicit width would make that
// layout recompute (and announce) its size while the binding runs, whenever the header's text
// changed before the content had been laid out again (a language change): a binding loop.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

ColumnLayout {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property Item headerItem: null
    property bool open: true
    property real indent: Math.round(FontHelper.stdSize * 1.5)
    default property alias content: contentColumn.data
    readonly property alias contentItem: contentColumn

    function attachHeader() {
        if (headerItem) {
            headerItem.parent = headerHolder;
            headerItem.anchors.verticalCenter = headerHolder.verticalCenter;
        }
    }

    // Between the header and the content (none while the content is hidden).
    spacing: Math.round(FontHelper.stdSize * 0.25)

    onHeaderItemChanged: attachHeader()
    Component.onCompleted: attachHeader()

    Item {
        id: header
        Layout.fillWidth: true
        implicitWidth: headerHolder.x + headerHolder.implicitWidth
        implicitHeight: Math.max(toggle.height, headerHolder.implicitHeight)

        T.AbstractButton {
            id: toggle

            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(FontHelper.stdSize * 1.5)
            height: width
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            onClicked: root.open = !root.open
            Keys.onReturnPressed: root.open = !root.open
            Keys.onEnterPressed: root.open = !root.open
            Accessible.name: root.open ? qsTr("Collapse") : qsTr("Expand")

            background: Rectangle {
                radius: root.theme.radius
                color: toggle.down ? root.theme.controlPressed
                       : toggle.hovered && toggle.enabled ? root.theme.controlHover : "transparent"
                border.width: toggle.visualFocus ? 2 : 0
                border.color: root.theme.focus
            }

            contentItem: Image {
                source: "images/chevron-dark.svg"
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
                rotation: root.open ? 0 : -90
                opacity: toggle.enabled ? 1 : 0.4

                Behavior on rotation {
                    NumberAnimation { duration: 120 }
                }
            }
        }

        Item {
            id: headerHolder
            x: toggle.width + Math.round(FontHelper.stdSize * 0.2)
            width: Math.max(0, parent.width - x)
            height: parent.height
            implicitWidth: root.headerItem ? root.headerItem.implicitWidth : 0
            implicitHeight: root.headerItem ? root.headerItem.implicitHeight : 0
        }
    }

    ColumnLayout {
        id: contentColumn
        Layout.leftMargin: root.indent
        Layout.fillWidth: true
        visible: root.open
        spacing: Math.round(FontHelper.stdSize * 0.25)
    }
}
