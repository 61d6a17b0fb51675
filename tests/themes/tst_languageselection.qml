// LanguageSelection and TranslationManager: picking a language changes the locale, emits
// localeChanged and makes translated bindings (and the combo box's translation context) follow.
import QtQuick 2.15
import QtQuick.Dialogs 1.2
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0

TestCase {
    id: testCase
    name: "LanguageSelection"
    width: 400
    height: 500
    // Items under a TestCase take mouse input only while the test case is visible.
    visible: true
    when: windowShown

    Component {
        id: selectionComponent

        LanguageSelection {
            theme: ARVENKOThemes.themeA
            backgroundColor: ARVENKOColors.slate[80]
        }
    }

    SignalSpy {
        id: localeSpy
        target: TranslationManager
        signalName: "localeChanged"
    }

    SignalSpy {
        id: retranslationSpy
        target: TranslationManager
        signalName: "enableRetranslationChanged"
    }

    QtObject {
        id: texts
        // Pushed to without a change signal, so that counting does not loop the binding.
        property var evaluations: []
        readonly property string report: {
            evaluations.push(1);
            return qsTranslate("ThemesTest", "Report") + TranslationManager.enableRetranslation;
        }
    }

    function initTestCase() {
        TranslationManager.addCatalogue("ThemesTest");
    }

    function init() {
        TranslationManager.setLocale("en");
        localeSpy.clear();
        retranslationSpy.clear();
    }

    function cleanup() {
        TranslationManager.setLocale("en");
    }

    function test_offers_the_ten_languages() {
        var selection = createTemporaryObject(selectionComponent, testCase);
        compare(selection.count, 10);
        compare(selection.model, ["de", "en", "es", "fr", "ja", "pl", "pt", "ru", "tr", "zh"]);
        compare(selection.displayText, "English");
        compare(selection.currentIndex, 1);
    }

    function test_native_language_names_data() {
        return [
            { tag: "German", locale: "de", name: "Deutsch" },
            { tag: "English", locale: "en", name: "English" },
            { tag: "Spanish", locale: "es", name: "Español" },
            { tag: "Japanese", locale: "ja", name: "日本語" },
            { tag: "Chinese", locale: "zh", name: "中文" },
            { tag: "regional name", locale: "de_AT", name: "Deutsch" }
        ];
    }

    function test_native_language_names(data) {
        compare(TranslationManager.nativeLanguageName(data.locale), data.name);
    }

    function test_choosing_by_keyboard_changes_the_locale() {
        var selection = createTemporaryObject(selectionComponent, testCase);
        selection.forceActiveFocus();
        var before = texts.evaluations.length;
        keyClick(Qt.Key_Up);
        compare(TranslationManager.locale, "de");
        compare(localeSpy.count, 1);
        compare(localeSpy.signalArguments[0][0], "de");
        verify(retranslationSpy.count >= 1);
        verify(texts.evaluations.length > before);
        compare(texts.report, "Bericht");
        compare(selection.displayText, "Deutsch");
        compare(selection.currentIndex, 0);
    }

    function test_choosing_from_the_list_changes_the_locale() {
        var selection = createTemporaryObject(selectionComponent, testCase);
        mouseClick(selection);
        tryVerify(function() { return selection.popup.opened; });
        var list = selection.popup.contentItem;
        var entry = list.itemAtIndex(0);
        verify(entry !== null);
        compare(entry.text, "Deutsch");
        mouseClick(entry);
        compare(TranslationManager.locale, "de");
        compare(localeSpy.count, 1);
        verify(retranslationSpy.count >= 1);
    }

    function test_choosing_the_current_language_changes_nothing() {
        var selection = createTemporaryObject(selectionComponent, testCase);
        selection.selectLocale("en");
        compare(localeSpy.count, 0);
        compare(retranslationSpy.count, 0);
    }

    function test_combo_box_translates_in_its_context() {
        var combo = createTemporaryQmlObject(
                "import QtQuick 2.15; import ARVENKO.Themes 1.0; ARVENKOThemedComboBox { "
                + "textRole: 'text'; translationContext: 'ThemesTest'; textFormat: Text.RichText; "
                + "model: ListModel { ListElement { quantity: 'rmsVoltage'; text: 'V<sub>RMS</sub>' } } }",
                testCase);
        compare(combo.displayText, "V<sub>RMS</sub>");
        TranslationManager.setLocale("de");
        compare(combo.displayText, "U<sub>RMS</sub>");
        TranslationManager.setLocale("en");
        compare(combo.displayText, "V<sub>RMS</sub>");
    }

    function test_combo_box_without_context_shows_texts_as_they_are() {
        var combo = createTemporaryQmlObject(
                "import QtQuick 2.15; import ARVENKO.Themes 1.0; ARVENKOThemedComboBox { "
                + "model: ['Report'] }", testCase);
        TranslationManager.setLocale("de");
        compare(combo.displayText, "Report");
    }

    function test_dialog_buttons_follow_the_language() {
        var dialog = createTemporaryQmlObject(
                "import QtQuick 2.15; import QtQuick.Dialogs 1.2; import ARVENKO.Themes 1.0; "
                + "OverlayDialog { standardButtons: Dialog.Yes | Dialog.No }", testCase);
        dialog.open();
        verify(findText(dialog, "Yes"));
        TranslationManager.setLocale("de");
        verify(findText(dialog, "Ja"));
        verify(findText(dialog, "Nein"));
        verify(!findText(dialog, "Yes"));
    }

    function findText(root, text) {
        var stack = [root];
        while (stack.length > 0) {
            var item = stack.pop();
            if (item.hasOwnProperty("highlighted") && item.text === text)
                return true;
            for (var i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return false;
    }
}
