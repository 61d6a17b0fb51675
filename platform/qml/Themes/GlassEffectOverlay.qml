// Frosted glass over an item while that item is not usable: a blurred, veiled copy of the source
// that takes every mouse event, with the overlay's own children (a message, a spinner) on top.
// While isEnabled is true the overlay is transparent and lets input through.
import QtQuick 2.15
import QtGraphicalEffects 1.0

Item {
    id: root

    property Item source: null
    property bool isEnabled: true
    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property real blurRadius: 40
    // Painted under the blurred copy, so that a source without a background of its own does not
    // show through sharply.
    property color backgroundColor: theme.background
    default property alias content: overlayContent.data

    readonly property bool frosted: glass.opacity > 0

    Item {
        id: glass
        anchors.fill: parent
        opacity: root.isEnabled ? 0 : 1
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            anchors.fill: parent
            color: root.backgroundColor
            visible: blur.active
        }

        // Shader effects need a hardware scene graph; the software renderer gets a denser veil.
        Loader {
            id: blur
            anchors.fill: parent
            active: root.source !== null && glass.visible
                    && GraphicsInfo.api !== GraphicsInfo.Software
                    && GraphicsInfo.api !== GraphicsInfo.Unknown
            sourceComponent: FastBlur {
                radius: root.blurRadius
                transparentBorder: false
                source: ShaderEffectSource {
                    sourceItem: root.source
                    sourceRect: root.source ? root.mapToItem(root.source, 0, 0, root.width,
                                                             root.height)
                                            : Qt.rect(0, 0, 0, 0)
                    live: true
                    hideSource: false
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            color: root.theme.background
            opacity: GraphicsInfo.api === GraphicsInfo.Software ? 0.86 : 0.55
        }

        MouseArea {
            anchors.fill: parent
            enabled: !root.isEnabled
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            preventStealing: true
            onWheel: wheel.accepted = true
        }
    }

    Item {
        id: overlayContent
        anchors.fill: parent
    }
}
