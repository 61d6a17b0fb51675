// The export options in the user's language: the names of the CSV column separators are shown
// translated like the rest of the form.
import QtQuick 2.15
import QtTest 1.15
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Quillmere.ReportViewer 1.0

TestCase {
    id: testCase
    name: "ExportOptions"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    Component {
        id: viewModelComponent
        ReportViewModel {}
    }
    Component {
        id: csvOptionsComponent
        CsvExportOptions {
            theme: ARVENKOThemes.themeA
        }
    }

    function cleanup() {
        TranslationManager.setLocale("en");
    }

    function test_separatorNamesAreTranslated_data() {
        return [
            { tag: "English semicolon", locale: "en", separator: ";", expected: ";\t(semicolon)" },
            { tag: "German semicolon", locale: "de", separator: ";", expected: ";\t(Semikolon)" },
            { tag: "German tab", locale: "de", separator: "\t", expected: "\u2B7E\t(Tabulator)" },
            { tag: "Japanese comma", locale: "ja", separator: ",", expected: ",\t(\u30AB\u30F3\u30DE)" }
        ];
    }

    function test_separatorNamesAreTranslated(data) {
        TranslationManager.setLocale(data.locale);
        var viewModel = createTemporaryObject(viewModelComponent, testCase);
        verify(viewModel !== null);
        viewModel.optionsVM.csvSeparatorChar = data.separator;
        var options = createTemporaryObject(csvOptionsComponent, testCase, { "vm": viewModel });
        verify(options !== null);
        var box = findChild(options, "sepCharBox");
        verify(box !== null);
        tryCompare(box, "displayText", data.expected);
    }
}
