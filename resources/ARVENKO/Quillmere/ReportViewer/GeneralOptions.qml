// General report options: company logo, which tables the report shows and in which order
// (rows dragged into place), the global value display and per-channel settings with the order of
// the channels (also dragged). Every control edits the options view model directly.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2
import QtQml.Models 2.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0
import ARVENKO.Quillmere.ReportViewer 1.0
import "private"

Item {
    id: root

    property var theme
    property ReportOptionsViewModel vm: null
    property var view: null

    readonly property real margins: 0.2 * FontHelper.stdSize
    // What the shown report page has (table and section flags named as the view model's
    // properties, the channel ids); empty while no report is shown, when every option is open.
    readonly property var pageContent: view && view.pageContent ? view.pageContent : ({})
    readonly property string notInReportHint: qsTr("not in this report")
                                              + TranslationManager.enableRetranslation
    readonly property url defaultLogoUrl: Qt.resolvedUrl("qrc:///ARVENKO/Themes/images/logo.svg")

    // Returns a copy of list with value stored at index (the list grows with zeros as needed).
    function listWithValueAt(list, index, value) {
        var copy = list.slice(0);
        while (copy.length < index)
            copy.push(0);
        copy[index] = value;
        return copy;
    }

    function largestEntry(list) {
        var largest = 0;
        for (var i = 0; i < list.length; ++i)
            largest = Math.max(largest, list[i]);
        return largest;
    }

    // Whether the shown report has what the view-model flag property shows.
    function inReport(property) {
        return !pageContent.hasOwnProperty(property) || !!pageContent[property];
    }

    function channelInReport(deviceId) {
        return !pageContent.devices || pageContent.devices.indexOf(Number(deviceId)) >= 0;
    }

    // Writes one per-channel setting of device deviceId through the view model.
    function setChannelSetting(deviceId, setting, value) {
        if (!vm)
            return;
        var settings = JSON.parse(JSON.stringify(vm.perChannelSettings));
        var key = String(deviceId);
        if (!settings.hasOwnProperty(key))
            settings[key] = {};
        settings[key][setting] = value;
        vm.perChannelSettings = settings;
    }

    function sumOfEntries(list) {
        var sum = 0;
        for (var i = 0; i < list.length; ++i)
            sum += list[i];
        return sum;
    }

    // Position of the table element at model index i as stored in the view model.
    function storedOrder(i) {
        return vm ? vm[tableOptions.get(i).orderProperty] : i;
    }

    // Puts the rows of the tables list into the order stored in the view model. The elements are
    // sorted by stored position (ties by default position), so that also a damaged set of
    // numbers ends in a finite number of moves.
    function arrangeTables() {
        if (!vm)
            return;
        var wanted = [];
        for (var i = 0; i < tableOptions.count; ++i)
            wanted.push({ "property": tableOptions.get(i).orderProperty, "order": storedOrder(i),
                          "defaultIndex": tableOptions.get(i).defaultIndex });
        wanted.sort(function (a, b) {
            return a.order !== b.order ? a.order - b.order : a.defaultIndex - b.defaultIndex;
        });
        var moved = false;
        for (var pos = 0; pos < wanted.length; ++pos) {
            for (var j = pos; j < tableOptions.count; ++j) {
                if (tableOptions.get(j).orderProperty === wanted[pos].property) {
                    if (j !== pos) {
                        tableOptions.move(j, pos, 1);
                        moved = true;
                    }
                    break;
                }
            }
        }
        // Rows moved by dragging are only moved in the delegate model: rebuild them from the
        // list model whenever the two could differ.
        if (moved || tableOrderDiffersFromRows())
            rebuildTableRows();
    }

    function tableOrderDiffersFromRows() {
        for (var i = 0; i < tableDelegateModel.items.count; ++i) {
            if (tableDelegateModel.items.get(i).model.index !== i)
                return true;
        }
        return false;
    }

    function rebuildTableRows() {
        tableDelegateModel.model = null;
        tableDelegateModel.model = tableOptions;
    }

    // Restores the default table order in the view model (and so on the page).
    function resetTableOrder() {
        if (!vm)
            return;
        // Writing the defaults in ascending order leaves every earlier table in place.
        for (var d = 0; d < tableOptions.count; ++d) {
            for (var i = 0; i < tableOptions.count; ++i) {
                if (tableOptions.get(i).defaultIndex === d) {
                    vm[tableOptions.get(i).orderProperty] = d;
                    break;
                }
            }
        }
        arrangeTables();
    }

    // Moves the table row at visual index from to visual index to (while dragging).
    function moveTableRow(from, to) {
        if (from !== to && from >= 0 && to >= 0)
            tableDelegateModel.items.move(from, to);
    }

    // A table row was dropped at its current visual index: store that position.
    function dropTableRow(orderProperty, visualIndex) {
        if (vm)
            vm[orderProperty] = visualIndex;
        Qt.callLater(arrangeTables);
    }

    // Runs a page script that changes the page, then "document.title", counting the operation
    // in view.webViewReady until both have returned.
    function runPageOperation(script) {
        if (!view)
            return;
        view.webViewReady += 1;
        view.runJavaScript(script, function (html) {
            view.generatedHtml = html === undefined ? "" : html;
            view.runJavaScript("document.title", function () {
                view.webViewReady = Math.max(0, view.webViewReady - 1);
            });
        });
    }

    function moveDeviceRow(from, to) {
        if (from !== to && from >= 0 && to >= 0)
            delegateModel.items.move(from, to);
    }

    // A device row was dropped at its current visual index: move the device's columns there.
    function dropDeviceRow(deviceId, visualIndex) {
        runPageOperation("moveDeviceTo(%1, %2)".arg(Number(deviceId)).arg(Number(visualIndex)));
        if (vm)
            vm.deviceOrder = shownDeviceOrder();
    }

    // The channel ids in the order of the rows, which the print page follows too.
    function shownDeviceOrder() {
        var order = [];
        for (var i = 0; i < delegateModel.items.count; ++i) {
            var entry = delegateModel.items.get(i).model.modelData;
            if (entry && entry.deviceId !== undefined)
                order.push(Number(entry.deviceId));
        }
        return order;
    }

    function resetPerChannelSettings() {
        if (!vm)
            return;
        vm.perChannelSettings = {};
        vm.deviceOrder = [];
        var devices = vm.devices;
        for (var i = 0; i < devices.length; ++i)
            runPageOperation("moveDeviceTo(%1, %2)".arg(Number(devices[i].deviceId)).arg(i));
        delegateModel.model = null;
        delegateModel.model = Qt.binding(function () { return root.vm ? root.vm.devices : []; });
    }

    // The options under a table's expander (by the table's expanderContent), the global value
    // display and a channel's values (after its charge and its voltage quantity): flag
    // properties of the view model with their labels.
    readonly property var subOptions: ({
        "calibConfig": [
            { "text": QT_TR_NOOP("IEC 60270 compliance information"), "property": "displayIec60270Compliance" },
            { "text": QT_TR_NOOP("IEEE compliance information"), "property": "displayIeeeC57113Compliance" }
        ],
        "assessment": [
            { "text": QT_TR_NOOP("PD(t)/V(t) diagrams"), "property": "displayAssessmentsTableTimeDiagrams" },
            { "text": QT_TR_NOOP("PD(V) diagrams"), "property": "displayAssessmentsTableQVDiagrams" },
            { "text": QT_TR_NOOP("Pass/Fail assessments"), "property": "displayAssessmentsTablePassFail" },
            { "text": QT_TR_NOOP("Inception/Extinction voltages"), "property": "displayAssessmentsTableIncExt" }
        ]
    })
    readonly property var valueOptions: [
        { "text": QT_TR_NOOP("PD values displayed"), "property": "displayQIec" },
        { "text": QT_TR_NOOP("RIV values displayed"), "property": "displayRIV" },
        { "text": QT_TR_NOOP("V and f<sub>V</sub> values displayed"), "property": "displayVRms" }
    ]
    // needs: what the channel must offer for the box to show (see the row's offers()).
    readonly property var channelValueOptions: ({
        "charge": [
            { "text": QT_TR_NOOP("PD values"), "setting": "showQiec", "option": "displayQIec",
              "name": "perChannelQIECCheckBox", "needs": "charge", "richText": true },
            { "text": QT_TR_NOOP("RIV values"), "setting": "showRIV", "option": "displayRIV",
              "name": "perChannelRIVCheckBox", "needs": "riv", "richText": false }
        ],
        "voltage": [
            { "text": QT_TR_NOOP("V and f<sub>V</sub> values"), "setting": "showV", "option": "displayVRms",
              "name": "perChannelVoltageValuesCheckBox", "needs": "voltage", "richText": true }
        ]
    })

    implicitWidth: layout.implicitWidth + 2 * margins
    implicitHeight: layout.implicitHeight + 2 * margins

    Connections {
        target: root.vm
        ignoreUnknownSignals: true
        function onGeneralInfoOrderChanged() { Qt.callLater(root.arrangeTables); }
        function onCalibConfigOrderChanged() { Qt.callLater(root.arrangeTables); }
        function onMeasuredValuesOrderChanged() { Qt.callLater(root.arrangeTables); }
        function onScreenshotsOrderChanged() { Qt.callLater(root.arrangeTables); }
        function onAssessmentsOrderChanged() { Qt.callLater(root.arrangeTables); }
    }
    onVmChanged: Qt.callLater(arrangeTables)

    FileDialog {
        id: pickCompanyLogo
        title: qsTr("Select company logo") + TranslationManager.enableRetranslation
        selectExisting: true
        selectFolder: false
        nameFilters: [qsTr("Supported image files (*.svg *.png *.jpg *.jpeg)")
            + TranslationManager.enableRetranslation]
        folder: root.vm ? root.vm.logoFolder : ""
        onAccepted: {
            if (root.vm)
                root.vm.setCompanyLogoUrl(fileUrl);
        }
    }

    ListModel {
        id: tableOptions
        ListElement {
            text: QT_TR_NOOP("<i>General Information</i> table")
            property: "displayGeneralInfo"
            orderProperty: "generalInfoOrder"
            defaultIndex: 0
            expander: false
            expanderContent: ""
        }
        ListElement {
            text: QT_TR_NOOP("<i>Calibration/Configuration</i> table")
            property: "displayCalibConfigTable"
            orderProperty: "calibConfigOrder"
            defaultIndex: 1
            expander: true
            expanderContent: "calibConfig"
        }
        ListElement {
            text: QT_TR_NOOP("<i>Measured Values</i> table")
            property: "displayMeasuredValuesTable"
            orderProperty: "measuredValuesOrder"
            defaultIndex: 2
            expander: false
            expanderContent: ""
        }
        ListElement {
            text: QT_TR_NOOP("<i>Screenshots</i> table")
            property: "displayScreenshotsTable"
            orderProperty: "screenshotsOrder"
            defaultIndex: 3
            expander: false
            expanderContent: ""
        }
        ListElement {
            text: QT_TR_NOOP("<i>Assessment</i> table")
            property: "displayAssessmentsTable"
            orderProperty: "assessmentsOrder"
            defaultIndex: 4
            expander: true
            expanderContent: "assessment"
        }
        Component.onCompleted: Qt.callLater(root.arrangeTables)
    }

    // Quantity choices of a device row; each row filters its own copy by what the device has.
    ListModel {
        id: chargeQuantities
        ListElement { quantity: "apparentCharge"; text: QT_TR_NOOP("Q<sub>IEC/WTD</sub>") }
        ListElement { quantity: "peakCharge"; text: QT_TR_NOOP("|Q|<sub>Max</sub>") }
        ListElement { quantity: "averageCharge"; text: QT_TR_NOOP("|Q|<sub>Avg PD</sub>") }
        ListElement { quantity: "apparentAverageCharge"; text: QT_TR_NOOP("|Q|<sub>Avg IEC/WTD</sub>") }
        ListElement { quantity: "minimumCharge"; text: QT_TR_NOOP("|Q|<sub>Min</sub>") }
        ListElement { quantity: "pdPeakVoltage"; text: QT_TR_NOOP("V&#770;<sub>PD</sub>") }
        ListElement { quantity: "pdAverageVoltage"; text: QT_TR_NOOP("V<sub>PD</sub>") }
    }
    ListModel {
        id: voltageQuantities
        ListElement { quantity: "rmsVoltage"; text: QT_TR_NOOP("V<sub>RMS</sub>") }
        ListElement { quantity: "peakVoltage"; text: QT_TR_NOOP("V&#770;/&radic;2") }
        ListElement { quantity: "dcVoltage"; text: QT_TR_NOOP("V<sub>DC</sub>") }
    }

    ColumnLayout {
        id: layout
        objectName: "generalOptionsLayout"

        property var tableColWidths: []

        anchors.fill: parent
        anchors.margins: root.margins
        spacing: 0.5 * FontHelper.stdSize

        SectionHeader {
            theme: root.theme
            spacing: layout.spacing
            text: qsTr("Company Logo options") + TranslationManager.enableRetranslation
        }

        RowLayout {
            Layout.fillWidth: true

            Image {
                id: companyLogoImage
                objectName: "companyLogoImage"
                source: root.vm ? root.vm.companyLogoUrl : ""
                sourceSize.width: 10 * FontHelper.stdSize
                sourceSize.height: 5 * FontHelper.stdSize
                Layout.preferredWidth: 10 * FontHelper.stdSize
                Layout.preferredHeight: 5 * FontHelper.stdSize
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignLeft
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                ARVENKOThemedButton {
                    id: chooseLogoButton
                    objectName: "chooseLogoButton"
                    Layout.fillWidth: true
                    theme: root.theme
                    text: qsTr("Choose company logo...") + TranslationManager.enableRetranslation
                    enabled: !pickCompanyLogo.visible
                    onClicked: pickCompanyLogo.open()
                }
                ARVENKOThemedButton {
                    id: resetToARVENKOLogoButton
                    objectName: "resetToARVENKOLogoButton"
                    Layout.fillWidth: true
                    theme: root.theme
                    text: qsTr("Reset to ARVENKO logo") + TranslationManager.enableRetranslation
                    enabled: !!root.vm && String(root.vm.companyLogoUrl) !== String(root.defaultLogoUrl)
                    onClicked: root.vm.companyLogoUrl = root.defaultLogoUrl
                }
            }
        }

        GridLayout {
            columns: 3
            rowSpacing: 0.25 * FontHelper.stdSize
            columnSpacing: 0.5 * FontHelper.stdSize

            FormLabel {
                text: qsTr("Logo width") + TranslationManager.enableRetranslation
            }
            ValueEdit {
                id: companyLogoWidthEdit
                objectName: "companyLogoWidthEdit"
                Layout.fillWidth: true
                theme: root.theme
                quantity: QuantityManager.quantity("Percentage")
                minValue: 1
                maxValue: 100
                decadeChange: false
                enterForcesValueUpdate: true
                onValueWasEdited: {
                    if (root.vm)
                        root.vm.companyLogoWidth = Math.min(100, Math.max(1, value));
                }
            }
            Binding {
                target: companyLogoWidthEdit
                property: "value"
                value: root.vm ? root.vm.companyLogoWidth : NaN
            }
            ARVENKOThemedButton {
                objectName: "resetLogoWidthButton"
                theme: root.theme
                text: qsTr("Reset to default") + TranslationManager.enableRetranslation
                onClicked: {
                    if (root.vm)
                        root.vm.companyLogoWidth = 10;
                }
            }

            FormLabel {
                text: qsTr("Logo position") + TranslationManager.enableRetranslation
            }
            OptionComboBox {
                objectName: "companyLogoPosition"
                Layout.fillWidth: true
                theme: root.theme
                model: root.vm ? root.vm.companyLogoPositions : []
                options: root.vm
                indexOption: "companyLogoPositionIdx"
            }
            ARVENKOThemedButton {
                objectName: "resetLogoPositionButton"
                theme: root.theme
                text: qsTr("Reset to default") + TranslationManager.enableRetranslation
                onClicked: {
                    if (root.vm)
                        root.vm.companyLogoPositionIdx = 2;
                }
            }
        }

        SectionHeader {
            Layout.topMargin: 0.25 * FontHelper.stdSize
            theme: root.theme
            spacing: layout.spacing
            text: qsTr("Content to include in report") + TranslationManager.enableRetranslation
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rows: 6
            flow: GridLayout.TopToBottom
            columnSpacing: 2 * FontHelper.stdSize
            rowSpacing: 0.25 * FontHelper.stdSize

            ARVENKOThemedButton {
                id: resetDefaultOrdering
                objectName: "resetDefaultOrdering"
                Layout.row: 0
                Layout.column: 0
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                theme: root.theme
                text: qsTr("Reset order to default") + TranslationManager.enableRetranslation
                onClicked: root.resetTableOrder()
            }

            ListView {
                id: tablesList
                objectName: "tablesList"
                Layout.row: 1
                Layout.column: 0
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
                implicitWidth: root.largestEntry(layout.tableColWidths)
                implicitHeight: contentHeight
                interactive: false
                model: DelegateModel {
                    id: tableDelegateModel
                    model: tableOptions
                    delegate: tableComponent
                }
            }

            Repeater {
                model: root.valueOptions
                Loader {
                    readonly property var element: modelData
                    Layout.row: 2 + index
                    Layout.column: 0
                    sourceComponent: optionCheckBoxComponent
                }
            }
            Item {
                Layout.row: 5
                Layout.column: 0
                Layout.fillHeight: true
            }

            ARVENKOThemedExpander {
                id: perChannelSettingsExpander
                objectName: "perChannelSettingsExpander"

                Layout.row: 0
                Layout.column: 1
                Layout.rowSpan: 6
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                open: true
                enabled: !!root.vm && root.vm.devices.length > 0
                headerItem: FormLabel {
                    text: qsTr("Customize settings per channel") + TranslationManager.enableRetranslation
                }

                ColumnLayout {
                    id: perChannelContent
                    objectName: "perChannelContent"
                    spacing: FontHelper.stdSize
                    enabled: !!root.view && root.view.webViewReady === 0

                    ARVENKOThemedButton {
                        id: resetPerChannelSettingsButton
                        objectName: "resetPerChannelSettingsButton"
                        theme: root.theme
                        text: qsTr("Reset to default") + TranslationManager.enableRetranslation
                        onClicked: root.resetPerChannelSettings()
                    }

                    ListView {
                        id: devicesList
                        objectName: "devicesList"
                        Layout.preferredWidth: implicitWidth
                        Layout.preferredHeight: implicitHeight
                        // Entries beyond the current rows are left from an earlier, longer list.
                        implicitWidth: root.largestEntry(delegateModel.tableColWidths.slice(0, delegateModel.count))
                        implicitHeight: root.sumOfEntries(delegateModel.tableColHeights.slice(0, delegateModel.count))
                        interactive: false
                        model: DelegateModel {
                            id: delegateModel
                            property var tableColWidths: []
                            property var tableColHeights: []
                            model: root.vm ? root.vm.devices : []
                            delegate: perChannelComp
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    // The check box of an option, for a holder (a Loader) with the element to show: a flag
    // property of the view model and its label.
    Component {
        id: optionCheckBoxComponent
        OptionCheckBox {
            readonly property var element: parent ? parent.element : null
            objectName: element ? element.property + "CheckBox" : ""
            theme: root.theme
            options: root.vm
            option: element ? element.property : ""
            label: (element ? qsTr(element.text) : "") + TranslationManager.enableRetranslation
            available: !element || root.inReport(element.property)
            unavailableHint: root.notInReportHint
        }
    }

    // A table whose options open below its check box.
    Component {
        id: expanderComponent
        ARVENKOThemedExpander {
            id: tableExpander
            property var element: parent ? parent.element : null
            open: true
            headerItem: Loader {
                readonly property var element: tableExpander.element
                sourceComponent: optionCheckBoxComponent
            }
            ColumnLayout {
                spacing: 0
                Repeater {
                    model: tableExpander.element ? root.subOptions[tableExpander.element.expanderContent] : []
                    Loader {
                        readonly property var element: modelData
                        Layout.leftMargin: FontHelper.stdSize
                        sourceComponent: optionCheckBoxComponent
                    }
                }
            }
        }
    }

    Component {
        id: tableComponent
        DraggableRow {
            id: tableRow
            objectName: "tableRow_" + model.orderProperty

            readonly property var element: model

            function storeWidth() {
                layout.tableColWidths = root.listWithValueAt(layout.tableColWidths, index, implicitWidth);
            }

            theme: root.theme
            visualIndex: DelegateModel.itemsIndex
            list: tablesList
            dragParent: root
            // Level with the row's first line (an expander's header).
            firstLineHeight: tableContent.item && tableContent.item.headerItem
                             ? tableContent.item.headerItem.height : tableContent.height
            onMoveRequested: root.moveTableRow(from, to)
            onDropped: root.dropTableRow(model.orderProperty, visualIndex)
            onImplicitWidthChanged: storeWidth()
            Component.onCompleted: storeWidth()

            Loader {
                id: tableContent
                readonly property var element: tableRow.element
                sourceComponent: model.expander ? expanderComponent : optionCheckBoxComponent
            }
        }
    }

    Component {
        id: perChannelComp
        DraggableRow {
            id: delegateRoot
            objectName: "deviceRow_" + deviceId

            readonly property int modelIndex: index
            readonly property int deviceId: modelData && modelData.deviceId !== undefined ? modelData.deviceId : 0
            readonly property string name: modelData && modelData.name !== undefined
                                           ? modelData.name
                                           : qsTr("ABC -- default unit name") + TranslationManager.enableRetranslation
            readonly property var availableQuantities: modelData && modelData.availableQuantities
                                                       ? modelData.availableQuantities : []
            // The channel's own settings; undefined while it has none.
            readonly property var s: root.vm && root.vm.perChannelSettings.hasOwnProperty(String(deviceId))
                                     ? root.vm.perChannelSettings[String(deviceId)] : undefined

            function has(setting) {
                return s !== undefined && s !== null && s.hasOwnProperty(setting);
            }

            // Whether the channel has what a value check box needs.
            function offers(needs) {
                if (needs === "charge")
                    return rowChargeQuantities.count > 0;
                if (needs === "voltage")
                    return rowVoltageQuantities.count > 0;
                return availableQuantities.indexOf(needs) >= 0;
            }

            function storeSize() {
                delegateModel.tableColWidths = root.listWithValueAt(delegateModel.tableColWidths, modelIndex, implicitWidth);
                delegateModel.tableColHeights = root.listWithValueAt(delegateModel.tableColHeights, modelIndex, implicitHeight);
            }

            function copyAvailable(source, target) {
                target.clear();
                for (var i = 0; i < source.count; ++i)
                    target.append({ "quantity": source.get(i).quantity, "text": source.get(i).text });
                for (var j = target.count - 1; j >= 0; --j) {
                    if (availableQuantities.indexOf(target.get(j).quantity) < 0)
                        target.remove(j);
                }
            }

            theme: root.theme
            visualIndex: DelegateModel.itemsIndex >= 0 ? DelegateModel.itemsIndex : 0
            list: devicesList
            dragParent: root
            // Level with the channel's name.
            firstLineY: perChannelCheckBox.y
            firstLineHeight: perChannelCheckBox.height
            enabled: root.channelInReport(deviceId)
            onMoveRequested: root.moveDeviceRow(from, to)
            onDropped: root.dropDeviceRow(deviceId, visualIndex)
            onImplicitWidthChanged: storeSize()
            onImplicitHeightChanged: storeSize()
            Component.onCompleted: {
                copyAvailable(chargeQuantities, rowChargeQuantities);
                copyAvailable(voltageQuantities, rowVoltageQuantities);
                storeSize();
            }

            ColumnLayout {
                id: perChannelCol
                spacing: 0.25 * FontHelper.stdSize

                ListModel {
                    id: rowChargeQuantities
                }
                ListModel {
                    id: rowVoltageQuantities
                }
                // A check box for one of the channel's values (an entry of channelValueOptions).
                Component {
                    id: valueCheckBoxComponent
                    ChannelOptionCheckBox {
                        objectName: modelData.name
                        Layout.leftMargin: 2 * FontHelper.stdSize
                        visible: delegateRoot.offers(modelData.needs)
                        theme: root.theme
                        textFormat: modelData.richText ? Text.RichText : Text.PlainText
                        labelFont.italic: overridden
                        text: qsTr(modelData.text) + TranslationManager.enableRetranslation
                        settings: delegateRoot.s
                        setting: modelData.setting
                        fallback: !!root.vm && root.vm[modelData.option]
                        onChangeRequested: root.setChannelSetting(delegateRoot.deviceId, setting, value)
                    }
                }

                ChannelOptionCheckBox {
                    id: perChannelCheckBox
                    objectName: "perChannelCheckBox"
                    theme: root.theme
                    textFormat: Text.PlainText
                    labelFont.bold: true
                    text: delegateRoot.enabled ? delegateRoot.name
                                               : delegateRoot.name + "  (" + root.notInReportHint + ")"
                    settings: delegateRoot.s
                    setting: "visible"
                    onChangeRequested: root.setChannelSetting(delegateRoot.deviceId, setting, value)
                }
                QuantityChoice {
                    spacing: perChannelCol.spacing
                    theme: root.theme
                    label: qsTr("PD quantity to use") + TranslationManager.enableRetranslation
                    quantities: rowChargeQuantities
                    chosen: delegateRoot.has("pdQuantity") ? delegateRoot.s.pdQuantity : ""
                    comboObjectName: "availablePDQuantitiesCB"
                    translationContext: "GeneralOptions"
                    onChoose: root.setChannelSetting(delegateRoot.deviceId, "pdQuantity", quantity)
                }
                Repeater {
                    model: root.channelValueOptions.charge
                    delegate: valueCheckBoxComponent
                }
                QuantityChoice {
                    spacing: perChannelCol.spacing
                    theme: root.theme
                    label: qsTr("Voltage quantity to use") + TranslationManager.enableRetranslation
                    quantities: rowVoltageQuantities
                    chosen: delegateRoot.has("vQuantity") ? delegateRoot.s.vQuantity : ""
                    comboObjectName: "availableVQuantitiesCB"
                    translationContext: "GeneralOptions"
                    onChoose: root.setChannelSetting(delegateRoot.deviceId, "vQuantity", quantity)
                }
                Repeater {
                    model: root.channelValueOptions.voltage
                    delegate: valueCheckBoxComponent
                }
            }
        }
    }
}
