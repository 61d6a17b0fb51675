// Options of the PDF export: destination folder, page size, orientation, print font size and
// the page footer.
// Edits the view models directly.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0
import ARVENKO.Quillmere.ReportViewer 1.0
import "private"

GridLayout {
    id: root

    property var theme
    property ReportViewModel vm: null

    readonly property ReportOptionsViewModel optionsVM: vm ? vm.optionsVM : null

    columns: 2
    rowSpacing: 0.5 * FontHelper.stdSize
    columnSpacing: 0.5 * FontHelper.stdSize

    FormLabel {
        text: qsTr("Destination folder") + TranslationManager.enableRetranslation
    }
    FolderField {
        theme: root.theme
        vm: root.vm
        folderProperty: "pdfFolder"
        fieldObjectName: "pdfFolderEdit"
        buttonObjectName: "pdfPickFolderButton"
        buttonText: qsTr("Choose folder...") + TranslationManager.enableRetranslation
        dialogTitle: qsTr("Select folder to save PDF file to") + TranslationManager.enableRetranslation
    }

    FormLabel {
        text: qsTr("Page Size") + TranslationManager.enableRetranslation
    }
    OptionComboBox {
        objectName: "pageSizeBox"
        Layout.fillWidth: true
        theme: root.theme
        model: root.optionsVM ? root.optionsVM.pdfPageSizes : []
        options: root.optionsVM
        indexOption: "pdfPageSizeIdx"
    }

    FormLabel {
        text: qsTr("Orientation") + TranslationManager.enableRetranslation
    }
    OptionComboBox {
        objectName: "orientationBox"
        Layout.fillWidth: true
        theme: root.theme
        model: root.optionsVM ? root.optionsVM.pdfPageOrientations : []
        options: root.optionsVM
        indexOption: "pdfPageOrientationIdx"
    }

    FormLabel {
        text: qsTr("Font size") + TranslationManager.enableRetranslation
    }
    ValueEdit {
        id: pdfFontSizeEdit
        objectName: "pdfFontSizeEdit"
        Layout.fillWidth: true
        theme: root.theme
        quantity: QuantityManager.quantity("Points")
        formatterSignificantDigits: 3
        minValue: 0.1
        maxValue: 100
        decadeChange: false
        value: root.optionsVM ? root.optionsVM.pdfPointSize : NaN
        onValueWasEdited: {
            if (root.optionsVM)
                root.optionsVM.pdfPointSize = Math.min(100, Math.max(0.1, value));
        }
    }

    OptionCheckBox {
        objectName: "pdfPageFooterCheckBox"
        Layout.columnSpan: 2
        theme: root.theme
        textFormat: Text.PlainText
        options: root.optionsVM
        option: "pdfPageFooter"
        label: qsTr("Page numbers and report identity") + TranslationManager.enableRetranslation
    }
}
