// Options of the CSV export: destination folder, quoting, separator, decimal point, whether
// the settings are written too and the number form, which the view models keep; and the scope
// of this one export (channels, values, time range), which is not stored.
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

    // The scope of the next export: channel ids and value names (all when empty), and the time
    // range in seconds (NaN for an open end).
    property var selectedChannels: []
    readonly property var selectedQuantities: quantitiesEdit.text.split(",")
        .map(function (name) { return name.trim(); })
        .filter(function (name) { return name.length > 0; })
    readonly property real fromSeconds: secondsOf(fromEdit.text)
    readonly property real toSeconds: secondsOf(toEdit.text)

    function secondsOf(text) {
        var trimmed = String(text).trim().replace(",", ".");
        var value = Number(trimmed);
        return trimmed.length > 0 && isFinite(value) ? value : NaN;
    }

    function toggleChannel(deviceId, selected) {
        var ids = selectedChannels.filter(function (id) { return id !== deviceId; });
        if (selected)
            ids.push(deviceId);
        selectedChannels = ids;
    }

    columns: 2
    rowSpacing: 0.5 * FontHelper.stdSize
    columnSpacing: 0.5 * FontHelper.stdSize

    FormLabel {
        text: qsTr("Destination folder") + TranslationManager.enableRetranslation
    }
    FolderField {
        theme: root.theme
        vm: root.vm
        folderProperty: "csvFolder"
        fieldObjectName: "csvFolderEdit"
        buttonObjectName: "csvPickFolderButton"
        buttonText: qsTr("Choose folder...") + TranslationManager.enableRetranslation
        dialogTitle: qsTr("Select folder to save CSV file to") + TranslationManager.enableRetranslation
    }

    OptionCheckBox {
        objectName: "csvQuoteStringsCheckBox"
        Layout.columnSpan: 2
        theme: root.theme
        textFormat: Text.PlainText
        options: root.optionsVM
        option: "csvQuoteStrings"
        label: qsTr("Quote strings") + TranslationManager.enableRetranslation
    }

    FormLabel {
        text: qsTr("Column separator character") + TranslationManager.enableRetranslation
    }
    OptionComboBox {
        id: sepCharBox
        objectName: "sepCharBox"
        Layout.fillWidth: true
        theme: root.theme
        textRole: "text"
        // The separators' names are translated in this file's context.
        translationContext: "CsvExportOptions"
        model: ListModel {
            id: separators
            ListElement { sepChar: "\t"; text: QT_TR_NOOP("⭾\t(tab)") }
            ListElement { sepChar: ";"; text: QT_TR_NOOP(";\t(semicolon)") }
            ListElement { sepChar: ","; text: QT_TR_NOOP(",\t(comma)") }
            ListElement { sepChar: "|"; text: QT_TR_NOOP("|\t(pipe)") }
            ListElement { sepChar: "~"; text: QT_TR_NOOP("~\t(tilde)") }
            ListElement { sepChar: "^"; text: QT_TR_NOOP("^\t(caret)") }
        }
        storedIndex: root.optionsVM ? indexOfSeparator(root.optionsVM.csvSeparatorChar) : -1
        onChosen: {
            if (root.optionsVM)
                root.optionsVM.csvSeparatorChar = separators.get(index).sepChar;
        }

        function indexOfSeparator(sepChar) {
            for (var i = 0; i < separators.count; ++i) {
                if (separators.get(i).sepChar === sepChar)
                    return i;
            }
            return -1;
        }
    }

    FormLabel {
        text: qsTr("Decimal point character") + TranslationManager.enableRetranslation
    }
    OptionComboBox {
        id: decPointBox
        objectName: "decPointBox"
        Layout.fillWidth: true
        theme: root.theme
        model: ["." + qsTr("\t(period)") + TranslationManager.enableRetranslation,
                "," + qsTr("\t(comma)") + TranslationManager.enableRetranslation]
        storedIndex: root.optionsVM ? indexOfDecimalPoint(root.optionsVM.csvDecimalPointChar) : -1
        onChosen: {
            if (root.optionsVM)
                root.optionsVM.csvDecimalPointChar = model[index].charAt(0);
        }

        function indexOfDecimalPoint(decimalPoint) {
            for (var i = 0; i < model.length; ++i) {
                if (decimalPoint !== "" && model[i].indexOf(decimalPoint) === 0)
                    return i;
            }
            return -1;
        }
    }

    OptionCheckBox {
        objectName: "csvIncludeSettingsCheckBox"
        Layout.columnSpan: 2
        theme: root.theme
        textFormat: Text.PlainText
        options: root.optionsVM
        option: "csvIncludeSettings"
        label: qsTr("Include settings in CSV file") + TranslationManager.enableRetranslation
    }

    OptionCheckBox {
        objectName: "csvShortestNumbersCheckBox"
        Layout.columnSpan: 2
        theme: root.theme
        textFormat: Text.PlainText
        options: root.optionsVM
        option: "csvShortestNumbers"
        label: qsTr("Shortest exact numbers (instead of 17 digits)")
              + TranslationManager.enableRetranslation
    }

    FormLabel {
        text: qsTr("Channels (none checked: all)") + TranslationManager.enableRetranslation
    }
    Flow {
        id: channelList
        objectName: "csvChannelList"
        Layout.fillWidth: true
        spacing: 0.5 * FontHelper.stdSize
        Repeater {
            model: root.optionsVM ? root.optionsVM.devices : []
            ARVENKOThemedCheckBox {
                objectName: "csvChannel" + modelData.deviceId
                theme: root.theme
                textFormat: Text.PlainText
                text: modelData.name
                checked: root.selectedChannels.indexOf(modelData.deviceId) >= 0
                onClicked: root.toggleChannel(modelData.deviceId, checked)
            }
        }
    }

    FormLabel {
        text: qsTr("Values (names, comma-separated; empty: all)")
              + TranslationManager.enableRetranslation
    }
    ARVENKOThemedTextField {
        id: quantitiesEdit
        objectName: "csvQuantitiesEdit"
        Layout.fillWidth: true
        theme: root.theme
    }

    FormLabel {
        text: qsTr("Time range [s] (empty: open)") + TranslationManager.enableRetranslation
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 0.5 * FontHelper.stdSize
        ARVENKOThemedTextField {
            id: fromEdit
            objectName: "csvFromEdit"
            Layout.fillWidth: true
            theme: root.theme
        }
        FormLabel {
            text: "\u2013"
        }
        ARVENKOThemedTextField {
            id: toEdit
            objectName: "csvToEdit"
            Layout.fillWidth: true
            theme: root.theme
        }
    }
}
