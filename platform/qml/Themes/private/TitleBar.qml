// The title bar of a themed window: the maker's logo, the title (rich text) and the window's
// custom controls, over a yellow line.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

Rectangle {
    id: root

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property string title
    property url logoSource
    // A Component (created here) or an Item (moved here).
    property var customControls: null
    property color baseColor: theme.header
    readonly property real minimumWidth: row.anchors.leftMargin + row.anchors.rightMargin
            + logoBadge.width + controlsHolder.implicitWidth + FontHelper.stdSize * 8
            + row.spacing * 2

    function attachControls() {
        var controls = customControls;
        if (controls && typeof controls.createObject === "function") {
            controlsLoader.sourceComponent = controls;
            controlsHolder.current = controlsLoader.item;
        } else {
            controlsLoader.sourceComponent = null;
            if (controls) {
                controls.parent = controlsHolder;
                controls.anchors.verticalCenter = controlsHolder.verticalCenter;
                controls.anchors.right = controlsHolder.right;
            }
            controlsHolder.current = controls ? controls : null;
        }
    }

    implicitHeight: Math.round(FontHelper.stdSize * 2.75)
    color: Qt.darker(baseColor, 1.18)

    onCustomControlsChanged: attachControls()
    Component.onCompleted: attachControls()

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Math.round(FontHelper.stdSize * 0.6)
        anchors.rightMargin: Math.round(FontHelper.stdSize * 0.6)
        anchors.bottomMargin: accentLine.height
        spacing: Math.round(FontHelper.stdSize * 0.75)

        Rectangle {
            id: logoBadge

            Layout.alignment: Qt.AlignVCenter
            implicitHeight: Math.round(FontHelper.stdSize * 1.75)
            implicitWidth: logo.status === Image.Ready
                           ? Math.round(logo.paintedWidth) + Math.round(FontHelper.stdSize * 0.5)
                           : 0
            visible: logo.status === Image.Ready
            radius: root.theme.radius
            color: ARVENKOColors.white

            Image {
                id: logo
                anchors.centerIn: parent
                height: Math.round(FontHelper.stdSize * 1.45)
                width: Math.round(height * 3.3)
                sourceSize.height: height * 2
                fillMode: Image.PreserveAspectFit
                source: root.logoSource
                smooth: true
            }
        }

        ScaledText {
            id: titleText

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.title
            textFormat: Text.StyledText
            factor: 1.15
            color: root.theme.headerGlyph
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            id: controlsHolder

            property Item current: null

            Layout.alignment: Qt.AlignVCenter
            Layout.fillHeight: true
            implicitWidth: current ? current.implicitWidth : 0
            implicitHeight: current ? current.implicitHeight : 0

            Loader {
                id: controlsLoader
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onLoaded: controlsHolder.current = item
            }
        }
    }

    Rectangle {
        id: accentLine
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(2, Math.round(FontHelper.stdSize * 0.125))
        color: root.theme.headerAccent
    }
}
