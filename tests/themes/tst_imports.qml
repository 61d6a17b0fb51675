// Each module imports at version 1.0 and offers its types.
import QtQuick 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0

TestCase {
    id: testCase
    name: "Imports"
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    function test_singletons() {
        verify(FontHelper.stdSize >= 12, "stdSize " + FontHelper.stdSize);
        verify(FontHelper.defaultFont.pixelSize > 0);
        verify(FontHelper.defaultFont.family.length > 0);
        compare(TranslationManager.enableRetranslation, "");
        compare(TranslationManager.availableLocales.length, 10);
        compare(QuantityManager.quantity("Points").unit, "pt");
        compare(QuantityManager.quantity("Percentage").unit, "%");
        compare(ARVENKOColors.white.toString(), "#ffffff");
        verify(ARVENKOColors.slate.length === 101);
        verify(ARVENKOColors.slate[0].hslLightness > ARVENKOColors.slate[20].hslLightness);
        verify(ARVENKOColors.slate[20].hslLightness > ARVENKOColors.slate[80].hslLightness);
        verify(ARVENKOThemes.themeA.glyph.hslLightness < 0.3);
    }

    function test_theme_fonts_loaded() {
        verify(FontHelper.themeFamilies.length > 0, "no theme font could be loaded");
        compare(FontHelper.defaultFont.family, FontHelper.themeFamilies[0]);
    }

    function test_types_data() {
        return [
            { tag: "ARVENKOTheme", source: "ARVENKOTheme {}" },
            { tag: "ARVENKOThemedButton", source: "ARVENKOThemedButton { text: 'x' }" },
            { tag: "ARVENKOThemedCheckBox", source: "ARVENKOThemedCheckBox { text: 'x' }" },
            { tag: "ARVENKOThemedComboBox", source: "ARVENKOThemedComboBox { model: ['a'] }" },
            { tag: "ARVENKOThemedTextField", source: "ARVENKOThemedTextField {}" },
            { tag: "ARVENKOThemedScrollBar", source: "ARVENKOThemedScrollBar {}" },
            { tag: "ARVENKOThemedExpander", source: "ARVENKOThemedExpander {}" },
            { tag: "Expander", source: "Expander {}" },
            { tag: "ValueEdit", source: "ValueEdit {}" },
            { tag: "ValueEditor", source: "ValueEditor {}" },
            { tag: "OverlayDialog", source: "OverlayDialog {}" },
            { tag: "InfoMessage", source: "InfoMessage { text: 'x' }" },
            { tag: "GlassEffectOverlay", source: "GlassEffectOverlay {}" },
            { tag: "Spinner", source: "Spinner {}" },
            { tag: "WarningIcon", source: "WarningIcon {}" },
            { tag: "WrappingLabel", source: "WrappingLabel { text: 'x' }" },
            { tag: "FormLabel", source: "FormLabel { text: 'x' }" },
            { tag: "ScaledText", source: "ScaledText { text: 'x' }" },
            { tag: "LanguageSelection", source: "LanguageSelection {}" },
            { tag: "ValueFormatter", source: "ValueFormatter {}" }
        ];
    }

    function test_types(data) {
        var object = createTemporaryQmlObject(
                "import QtQuick 2.15; import ARVENKO.Themes 1.0; import ARVENKO.Variables 1.0; "
                + data.source, testCase);
        verify(object !== null, data.tag);
    }

    function test_warning_icon_image_loads() {
        var icon = createTemporaryQmlObject(
                "import ARVENKO.Themes 1.0; WarningIcon { sourceSize.height: 16 }", testCase);
        tryCompare(icon, "status", 1 /* Image.Ready */);
        compare(icon.implicitHeight, 16);
    }
}
