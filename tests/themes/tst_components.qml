// The smaller components: glass overlay input, check box label font, expander, combo box,
// themed window geometry and title bar controls.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

TestCase {
    id: testCase
    name: "Components"
    width: 500
    height: 400
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: glassComponent

        Item {
            property alias overlay: glass
            property int clicks: 0
            anchors.fill: parent

            MouseArea {
                id: below
                anchors.fill: parent
                onClicked: parent.clicks += 1
            }

            GlassEffectOverlay {
                id: glass
                anchors.fill: below
                source: below
            }
        }
    }

    function test_glass_passes_input_only_while_enabled_data() {
        return [
            { tag: "enabled", enabled: true, clicks: 1 },
            { tag: "not enabled", enabled: false, clicks: 0 }
        ];
    }

    function test_glass_passes_input_only_while_enabled(data) {
        var scene = createTemporaryObject(glassComponent, testCase);
        scene.overlay.isEnabled = data.enabled;
        tryCompare(scene.overlay, "frosted", !data.enabled);
        mouseClick(scene, 20, 20);
        compare(scene.clicks, data.clicks);
    }

    function test_check_box_label_font() {
        var box = createTemporaryQmlObject(
                "import ARVENKO.Themes 1.0; ARVENKOThemedCheckBox { text: 'x'; labelFont.italic: true; labelFont.bold: true }",
                testCase);
        verify(box.labelFont.italic);
        verify(box.labelFont.bold);
        compare(box.contentItem.font.italic, true);
        compare(box.labelFont.pixelSize, FontHelper.defaultFont.pixelSize);
    }

    function test_check_box_toggles_on_click() {
        var box = createTemporaryQmlObject(
                "import ARVENKO.Themes 1.0; ARVENKOThemedCheckBox { text: 'Quote strings' }",
                testCase);
        var clicked = 0;
        box.clicked.connect(function() { clicked += 1; });
        mouseClick(box);
        compare(box.checked, true);
        compare(clicked, 1);
    }

    function test_expander_shows_header_and_content() {
        var expander = createTemporaryQmlObject(
                "import QtQuick 2.15; import ARVENKO.Themes 1.0; ARVENKOThemedExpander { "
                + "headerItem: ARVENKOThemedCheckBox { objectName: 'header'; text: 'Assessment' } "
                + "ARVENKOThemedCheckBox { objectName: 'content'; text: 'Diagrams' } }", testCase);
        var header = expander.headerItem;
        verify(header.parent !== null);
        verify(header.visible);
        var content = findChild(expander, "content");
        verify(content !== null);
        compare(expander.open, true);
        verify(content.visible);
        var openHeight = expander.implicitHeight;
        expander.open = false;
        verify(!content.visible);
        verify(expander.implicitHeight < openHeight);
        verify(header.visible);
    }

    function test_combo_box_activation() {
        var combo = createTemporaryQmlObject(
                "import ARVENKO.Themes 1.0; ARVENKOThemedComboBox { property int activatedIndex: -1; "
                + "model: ['top-left', 'top-right']; onActivated: activatedIndex = index }", testCase);
        verify(combo.implicitWidth > combo.widestTextWidth);
        combo.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(combo.activatedIndex, 1);
        compare(combo.displayText, "top-right");
    }

    Component {
        id: windowComponent

        ARVENKOThemedWindow {
            property alias layout: content
            title: "Report Viewer - <i>file</i>"
            visible: true
            myContentItem.minimumWidth: 420
            myContentItem.minimumHeight: 240

            Rectangle {
                id: content
                anchors.fill: parent
                color: "white"
            }
        }
    }

    function test_window_geometry() {
        var window = createTemporaryObject(windowComponent, testCase);
        verify(window !== null);
        tryVerify(function() { return window.width > 0; });
        compare(window.minimumWidth, 420);
        compare(window.minimumHeight, Math.ceil(window.titleBar.height + 240));
        var expectedWidth = Math.max(420, Math.round(Screen.desktopAvailableWidth * 0.6));
        compare(window.width, expectedWidth);
        compare(window.windowedWidth, expectedWidth);
        // The content fills the window below the title bar.
        tryCompare(window.layout, "width", window.width);
        tryCompare(window.layout, "height", window.height - window.titleBar.height);
        window.windowedWidth = 700;
        window.windowedHeight = 500;
        compare(window.width, 700);
        compare(window.height, 500);
        window.width = 640;
        tryCompare(window, "windowedWidth", 640);
    }

    function test_window_custom_controls_data() {
        return [
            { tag: "an item", source: "customWindowControls: LanguageSelection { objectName: 'controls' }" },
            { tag: "a component", source: "customWindowControls: Component { LanguageSelection { objectName: 'controls' } }" }
        ];
    }

    function test_window_custom_controls(data) {
        var window = createTemporaryQmlObject(
                "import QtQuick 2.15; import ARVENKO.Themes 1.0; ARVENKOThemedWindow { visible: true; "
                + data.source + " }", testCase);
        var controls = findChild(window.titleBar, "controls");
        verify(controls !== null, "controls not in the title bar");
        verify(controls.visible);
        verify(controls.width > 0);
        window.destroy();
    }
}
