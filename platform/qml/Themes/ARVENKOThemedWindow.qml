// A top-level window of the theme: a dark title bar with the logo, the title (rich text) and
// customWindowControls (a Component or an Item), over the content. The window's children fill
// myContentItem, whose minimumWidth and minimumHeight set the window's minimum size. It opens at
// defaultWindowDesktopWidthFactor x defaultWindowDesktopHeightFactor of the desktop, centred,
// unless windowedWidth/Height/X/Y (the geometry while neither maximised nor full screen) are set.
import QtQuick 2.15
import QtQuick.Window 2.15
import ARVENKO.Utilities 1.0
import "private"

WindowBase {
    id: window

    property string title
    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property string fontFamily: FontHelper.defaultFont.family
    property int stdSize: FontHelper.stdSize
    property real defaultWindowDesktopWidthFactor: 0.6
    property real defaultWindowDesktopHeightFactor: 0.6
    property var customWindowControls: null
    property color backgroundBaseColor: theme.header
    property url logoSource: "qrc:/ARVENKO/Themes/images/logo.svg"
    property bool titleBarVisible: true
    property real windowedWidth: -1
    property real windowedHeight: -1
    property real windowedX: Number.NaN
    property real windowedY: Number.NaN
    readonly property alias titleBar: titleBar

    function plainText(styled) {
        return styled.replace(/<br\s*\/?>/gi, " ").replace(/<[^>]*>/g, "")
            .replace(/&nbsp;/g, "\u00a0").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
            .replace(/&quot;/g, "\"").replace(/&#39;/g, "'").replace(/&amp;/g, "&");
    }

    QtObject {
        id: d

        property bool geometryReady: false
        readonly property bool windowed: window.visibility !== Window.Maximized
                                         && window.visibility !== Window.FullScreen
                                         && window.visibility !== Window.Minimized

        function applyGeometry() {
            if (!geometryReady)
                return;
            if (window.windowedWidth > 0 && window.width !== window.windowedWidth)
                window.width = window.windowedWidth;
            if (window.windowedHeight > 0 && window.height !== window.windowedHeight)
                window.height = window.windowedHeight;
            if (!isNaN(window.windowedX) && window.x !== window.windowedX)
                window.x = window.windowedX;
            if (!isNaN(window.windowedY) && window.y !== window.windowedY)
                window.y = window.windowedY;
        }

        function initialGeometry() {
            var screenWidth = Screen.desktopAvailableWidth > 0 ? Screen.desktopAvailableWidth
                                                               : Screen.width;
            var screenHeight = Screen.desktopAvailableHeight > 0 ? Screen.desktopAvailableHeight
                                                                 : Screen.height;
            if (window.windowedWidth <= 0)
                window.windowedWidth = Math.max(window.minimumWidth, Math.round(
                        screenWidth * window.defaultWindowDesktopWidthFactor));
            if (window.windowedHeight <= 0)
                window.windowedHeight = Math.max(window.minimumHeight, Math.round(
                        screenHeight * window.defaultWindowDesktopHeightFactor));
            if (isNaN(window.windowedX))
                window.windowedX = Screen.virtualX + Math.max(0, Math.round(
                        (screenWidth - window.windowedWidth) / 2));
            if (isNaN(window.windowedY))
                window.windowedY = Screen.virtualY + Math.max(0, Math.round(
                        (screenHeight - window.windowedHeight) / 2));
            geometryReady = true;
            applyGeometry();
        }
    }

    windowTitleText: plainText(title)
    color: backgroundBaseColor
    font.family: fontFamily
    font.pixelSize: Math.max(1, Math.round(stdSize * 0.875))
    minimumWidth: Math.ceil(Math.max(titleBarVisible ? titleBar.minimumWidth : 0,
                                     myContentItem.minimumWidth))
    minimumHeight: Math.ceil((titleBarVisible ? titleBar.height : 0) + myContentItem.minimumHeight)

    header: TitleBar {
        id: titleBar
        visible: window.titleBarVisible
        height: visible ? implicitHeight : 0
        theme: window.theme
        title: window.title
        logoSource: window.logoSource
        customControls: window.customWindowControls
        baseColor: window.backgroundBaseColor
    }

    onWindowedWidthChanged: d.applyGeometry()
    onWindowedHeightChanged: d.applyGeometry()
    onWindowedXChanged: d.applyGeometry()
    onWindowedYChanged: d.applyGeometry()
    onWidthChanged: if (d.geometryReady && d.windowed) windowedWidth = width
    onHeightChanged: if (d.geometryReady && d.windowed) windowedHeight = height
    onXChanged: if (d.geometryReady && d.windowed) windowedX = x
    onYChanged: if (d.geometryReady && d.windowed) windowedY = y
    Component.onCompleted: d.initialGeometry()
}
