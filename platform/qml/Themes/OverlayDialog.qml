// A modal dialog drawn over its parent item (normally the whole content of a window): a dimmed
// backdrop that takes every mouse event, and a centred panel with the dialog's children, which
// scroll when they do not fit, and a row of standard buttons.
//
// accept() emits accepted(event) with event.accepted false; a handler that sets it to true keeps
// the dialog open (for instance while it asks a further question), otherwise the dialog closes.
// reject() emits rejected() and closes. Enter accepts (when the dialog has an accepting button
// or no standard buttons at all), Escape rejects.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0
import "private"

FocusScope {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    // Any combination of the Dialog.* standard buttons (Dialog.Yes | Dialog.No, Dialog.Ok, ...).
    property int standardButtons: 0
    // Shakes the panel when the user clicks beside it.
    property bool hasErrorAnimation: true
    property string title: ""
    property bool closeButtonVisible: true
    // The standard button last pressed (0 after accept() or reject() from code).
    property int clickedButton: 0
    property real panelMargin: FontHelper.stdSize
    default property alias content: contentColumn.data
    readonly property alias panel: panel
    readonly property alias contentItem: contentColumn
    readonly property bool opened: visible

    signal accepted(var event)
    signal rejected()

    function open() {
        if (!visible) {
            var focused = Window.activeFocusItem;
            d.previousFocus = focused && !d.isInside(focused) ? focused : null;
            z = d.topZ();
            visible = true;
        }
        forceActiveFocus();
    }

    function close() {
        if (!visible)
            return;
        visible = false;
        var previous = d.previousFocus;
        d.previousFocus = null;
        if (previous && previous.visible)
            previous.forceActiveFocus();
    }

    function accept() {
        var event = { "accepted": false };
        accepted(event);
        if (!event.accepted)
            close();
    }

    function reject() {
        rejected();
        close();
    }

    anchors.fill: parent
    visible: false
    z: 1000

    Keys.onReturnPressed: d.acceptByKey()
    Keys.onEnterPressed: d.acceptByKey()
    Keys.onEscapePressed: {
        root.clickedButton = 0;
        root.reject();
    }

    QtObject {
        id: d

        property Item previousFocus: null

        // The standard buttons in the order shown, with whether they accept the dialog.
        readonly property var buttonTable: retranslated([
            { "flag": 0x00000400, "text": qsTr("OK"), "accepts": true },
            { "flag": 0x00000800, "text": qsTr("Save"), "accepts": true },
            { "flag": 0x00001000, "text": qsTr("Save All"), "accepts": true },
            { "flag": 0x00002000, "text": qsTr("Open"), "accepts": true },
            { "flag": 0x00004000, "text": qsTr("Yes"), "accepts": true },
            { "flag": 0x00008000, "text": qsTr("Yes to All"), "accepts": true },
            { "flag": 0x02000000, "text": qsTr("Apply"), "accepts": true },
            { "flag": 0x00080000, "text": qsTr("Retry"), "accepts": true },
            { "flag": 0x00100000, "text": qsTr("Ignore"), "accepts": true },
            { "flag": 0x04000000, "text": qsTr("Reset"), "accepts": false },
            { "flag": 0x08000000, "text": qsTr("Restore Defaults"), "accepts": false },
            { "flag": 0x01000000, "text": qsTr("Help"), "accepts": false },
            { "flag": 0x00800000, "text": qsTr("Discard"), "accepts": false },
            { "flag": 0x00010000, "text": qsTr("No"), "accepts": false },
            { "flag": 0x00020000, "text": qsTr("No to All"), "accepts": false },
            { "flag": 0x00040000, "text": qsTr("Abort"), "accepts": false },
            { "flag": 0x00400000, "text": qsTr("Cancel"), "accepts": false },
            { "flag": 0x00200000, "text": qsTr("Close"), "accepts": false }
        ], TranslationManager.enableRetranslation)

        function retranslated(table, retranslation) {
            for (var i = 0; i < table.length; ++i)
                table[i].text += retranslation;
            return table;
        }

        readonly property var buttons: {
            var shown = [];
            for (var i = 0; i < buttonTable.length; ++i) {
                if (root.standardButtons & buttonTable[i].flag)
                    shown.push(buttonTable[i]);
            }
            return shown;
        }

        readonly property bool canAcceptByKey: {
            if (buttons.length === 0)
                return true;
            for (var i = 0; i < buttons.length; ++i) {
                if (buttons[i].accepts)
                    return true;
            }
            return false;
        }

        function acceptByKey() {
            if (!canAcceptByKey)
                return;
            root.clickedButton = 0;
            root.accept();
        }

        function press(button) {
            root.clickedButton = button.flag;
            if (button.accepts)
                root.accept();
            else
                root.reject();
        }

        // Above every sibling, so that the dialog opened last lies on top.
        function topZ() {
            var top = 1000;
            var siblings = root.parent ? root.parent.children : [];
            for (var i = 0; i < siblings.length; ++i) {
                if (siblings[i] !== root)
                    top = Math.max(top, siblings[i].z + 1);
            }
            return top;
        }

        function isInside(item) {
            for (var parentItem = item; parentItem; parentItem = parentItem.parent) {
                if (parentItem === root)
                    return true;
            }
            return false;
        }
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: root.theme.dim

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onPressed: if (root.hasErrorAnimation) shake.restart()
            onWheel: wheel.accepted = true
        }
    }

    // A soft shadow of two layers that the software renderer draws too.
    Rectangle {
        anchors.fill: panel
        anchors.margins: -3
        anchors.topMargin: -1
        anchors.bottomMargin: -6
        radius: panel.radius + 3
        color: root.theme.shadow
        opacity: 0.35
    }

    Rectangle {
        anchors.fill: panel
        anchors.margins: -1
        anchors.bottomMargin: -2
        radius: panel.radius + 1
        color: root.theme.shadow
        opacity: 0.6
    }

    Rectangle {
        id: panel

        readonly property real padding: Math.round(FontHelper.stdSize * 1.0)
        readonly property real maximumWidth: Math.max(0, root.width - 2 * root.panelMargin)
        readonly property real maximumHeight: Math.max(0, root.height - 2 * root.panelMargin)
        readonly property real chromeHeight: accentEdge.height + titleRow.height
                + (buttonRow.visible ? buttonRow.height + padding : 0) + 2 * padding

        anchors.centerIn: parent
        width: Math.min(maximumWidth, Math.max(contentColumn.implicitWidth,
                                               buttonRow.visible ? buttonRow.implicitWidth : 0,
                                               titleRow.implicitWidth)
                                      + 2 * padding)
        height: Math.min(maximumHeight, contentColumn.implicitHeight + chromeHeight)
        radius: root.theme.radius + 1
        color: root.theme.background
        border.color: ARVENKOColors.slate[25]
        clip: true

        // Swallows clicks on the panel's empty parts so they do not reach the backdrop.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = false
        }

        Rectangle {
            id: accentEdge
            width: parent.width
            height: Math.max(3, Math.round(FontHelper.stdSize * 0.2))
            color: root.theme.accent
        }

        Item {
            id: titleRow

            // Without a title the close button sits in the panel's corner; the content starts
            // below it, so that it never covers the content's scroll bar.
            readonly property bool shown: root.title.length > 0

            x: panel.padding
            y: accentEdge.height + Math.round(panel.padding * 0.5)
            width: panel.width - 2 * panel.padding
            height: shown ? Math.max(titleText.implicitHeight, closeButton.height)
                          : root.closeButtonVisible ? closeButton.y + closeButton.height : 0
            implicitWidth: shown ? titleText.implicitWidth + closeButton.width + panel.padding : 0

            ScaledText {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                visible: titleRow.shown
                width: parent.width - closeButton.width
                text: root.title
                factor: 1.15
                font.bold: true
                color: root.theme.glyph
                elide: Text.ElideRight
                textFormat: Text.StyledText
            }

            CloseButton {
                id: closeButton

                anchors.right: parent.right
                anchors.rightMargin: -Math.round(panel.padding * 0.5)
                y: titleRow.shown ? (titleRow.height - height) / 2
                                  : -Math.round(panel.padding * 0.5) + 2
                theme: root.theme
                visible: root.closeButtonVisible
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Close") + TranslationManager.enableRetranslation
                onClicked: {
                    root.clickedButton = 0;
                    root.reject();
                }
            }
        }

        Flickable {
            id: flickable

            x: panel.padding
            y: titleRow.y + titleRow.height + (titleRow.shown ? Math.round(panel.padding * 0.25) : 0)
            width: panel.width - 2 * panel.padding
            height: Math.max(0, panel.height - y - panel.padding
                                - (buttonRow.visible ? buttonRow.height + panel.padding : 0))
            contentWidth: contentColumn.width
            contentHeight: contentColumn.height
            clip: contentWidth > width || contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width || contentHeight > height

            ColumnLayout {
                id: contentColumn
                width: Math.max(implicitWidth, flickable.width)
                height: Math.max(implicitHeight, flickable.height)
                spacing: Math.round(FontHelper.stdSize * 0.5)
            }

            T.ScrollBar.vertical: FlickableScrollBar {
                theme: root.theme
            }
            T.ScrollBar.horizontal: FlickableScrollBar {
                theme: root.theme
                orientation: Qt.Horizontal
            }
        }

        RowLayout {
            id: buttonRow

            anchors.right: parent.right
            anchors.rightMargin: panel.padding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel.padding
            spacing: Math.round(FontHelper.stdSize * 0.5)
            visible: d.buttons.length > 0

            Repeater {
                model: d.buttons

                ARVENKOThemedButton {
                    theme: root.theme
                    text: modelData.text
                    highlighted: modelData.accepts
                    Layout.minimumWidth: Math.round(FontHelper.stdSize * 5)
                    onClicked: d.press(modelData)
                }
            }
        }
    }

    SequentialAnimation {
        id: shake

        property real distance: Math.round(FontHelper.stdSize * 0.5)

        loops: 1
        NumberAnimation { target: panel; property: "anchors.horizontalCenterOffset"; to: -shake.distance; duration: 45 }
        NumberAnimation { target: panel; property: "anchors.horizontalCenterOffset"; to: shake.distance; duration: 70 }
        NumberAnimation { target: panel; property: "anchors.horizontalCenterOffset"; to: -shake.distance / 2; duration: 60 }
        NumberAnimation { target: panel; property: "anchors.horizontalCenterOffset"; to: 0; duration: 45 }
    }
}
