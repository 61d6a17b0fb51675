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

Item {
    id: root

    property var theme
    property var vm: null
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

    // The label of an option, with the hint when the report cannot show it (its stored value
    // stays as it is).
    function hinted(text, available, richText) {
        if (available)
            return text;
        return richText ? text + "&nbsp;&nbsp;<i>(" + notInReportHint + ")</i>"
                        : text + "  (" + notInReportHint + ")";
    }

    // Flips the view model's flag property (a check box's next state) and returns the check
    // state that the view model then has, so that the box always shows the stored value.
    function toggledState(property) {
        if (vm)
            vm[property] = !vm[property];
        return vm && vm[property] ? Qt.Checked : Qt.Unchecked;
    }

    // The same for the per-channel setting of device deviceId that is shown as shown.
    function toggledChannelState(deviceId, setting, shown) {
        if (!vm)
            return shown ? Qt.Checked : Qt.Unchecked;
        perChannelSettingsExpander.updatePerChannelSettings(deviceId, setting, !shown);
        var entry = vm.perChannelSettings[String(deviceId)];
        return entry && entry[setting] ? Qt.Checked : Qt.Unchecked;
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

    // Six dots in a row's left margin, where the row can be grabbed and dragged.
    Component {
        id: gripComponent
        Grid {
            columns: 2
            spacing: Math.max(1, Math.round(0.12 * FontHelper.stdSize))
            opacity: 0.5
            Repeater {
                model: 6
                Rectangle {
                    width: Math.max(2, Math.round(0.14 * FontHelper.stdSize))
                    height: width
                    radius: width / 2
                    color: root.theme ? root.theme.glyph : "black"
                }
            }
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
            expanderContent: "calibConfigComponent"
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
            expanderContent: "assessmentComponent"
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

    Component {
        id: calibConfigComponent
        ColumnLayout {
            spacing: 0
            ARVENKOThemedCheckBox {
                id: iecCheckBox
                objectName: "displayIec60270ComplianceCheckBox"
                Layout.leftMargin: FontHelper.stdSize
                theme: root.theme
                textFormat: Text.RichText
                wrapMode: Text.NoWrap
                enabled: root.inReport("displayIec60270Compliance")
                text: root.hinted(qsTr("IEC 60270 compliance information") + TranslationManager.enableRetranslation,
                                  enabled, true)
                nextCheckState: function () { return root.toggledState("displayIec60270Compliance"); }
                Binding {
                    target: iecCheckBox
                    property: "checked"
                    value: !!root.vm && root.vm.displayIec60270Compliance
                }
            }
            ARVENKOThemedCheckBox {
                id: ieeeCheckBox
                objectName: "displayIeeeC57113ComplianceCheckBox"
                Layout.leftMargin: FontHelper.stdSize
                theme: root.theme
                textFormat: Text.RichText
                wrapMode: Text.NoWrap
                enabled: root.inReport("displayIeeeC57113Compliance")
                text: root.hinted(qsTr("IEEE compliance information") + TranslationManager.enableRetranslation,
                                  enabled, true)
                nextCheckState: function () { return root.toggledState("displayIeeeC57113Compliance"); }
                Binding {
                    target: ieeeCheckBox
                    property: "checked"
                    value: !!root.vm && root.vm.displayIeeeC57113Compliance
                }
            }
        }
    }

    Component {
        id: assessmentComponent
        ColumnLayout {
            spacing: 0
            Repeater {
                model: [
                    { "text": QT_TR_NOOP("PD(t)/V(t) diagrams"), "property": "displayAssessmentsTableTimeDiagrams" },
                    { "text": QT_TR_NOOP("PD(V) diagrams"), "property": "displayAssessmentsTableQVDiagrams" },
                    { "text": QT_TR_NOOP("Pass/Fail assessments"), "property": "displayAssessmentsTablePassFail" },
                    { "text": QT_TR_NOOP("Inception/Extinction voltages"), "property": "displayAssessmentsTableIncExt" }
                ]
                ARVENKOThemedCheckBox {
                    id: assessmentCheckBox
                    objectName: modelData.property + "CheckBox"
                    Layout.leftMargin: FontHelper.stdSize
                    theme: root.theme
                    textFormat: Text.RichText
                    wrapMode: Text.NoWrap
                    enabled: root.inReport(modelData.property)
                    text: root.hinted(qsTr(modelData.text) + TranslationManager.enableRetranslation,
                                      enabled, true)
                    nextCheckState: function () { return root.toggledState(modelData.property); }
                    Binding {
                        target: assessmentCheckBox
                        property: "checked"
                        value: !!root.vm && root.vm[modelData.property]
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: layout
        objectName: "generalOptionsLayout"

        readonly property var componentMap: ({
            "calibConfigComponent": calibConfigComponent,
            "assessmentComponent": assessmentComponent
        })
        property var tableColWidths: []

        anchors.fill: parent
        anchors.margins: root.margins
        spacing: 0.5 * FontHelper.stdSize

        FormLabel {
            font.bold: true
            text: qsTr("Company Logo options") + TranslationManager.enableRetranslation
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.ceil(0.05 * FontHelper.stdSize)
            color: root.theme ? root.theme.glyph : "black"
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
            ARVENKOThemedComboBox {
                id: companyLogoPosition
        // A new model resets the index; show the stored one again afterwards.
        function showStoredIndex() {
            currentIndex = root.vm ? root.vm.companyLogoPositionIdx : -1;
        }
        onModelChanged: Qt.callLater(showStoredIndex)
        onCountChanged: Qt.callLater(showStoredIndex)
                objectName: "companyLogoPosition"
                Layout.fillWidth: true
                theme: root.theme
                model: root.vm ? root.vm.companyLogoPositions : []
                onActivated: {
                    if (root.vm && index >= 0)
                        root.vm.companyLogoPositionIdx = index;
                }
            }
            Binding {
                target: companyLogoPosition
                property: "currentIndex"
                value: root.vm ? root.vm.companyLogoPositionIdx : -1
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

        FormLabel {
            Layout.topMargin: 0.25 * FontHelper.stdSize
            font.bold: true
            text: qsTr("Content to include in report") + TranslationManager.enableRetranslation
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.ceil(0.05 * FontHelper.stdSize)
            color: root.theme ? root.theme.glyph : "black"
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

            ARVENKOThemedCheckBox {
                id: displayQIecCheckBox
                objectName: "displayQIecCheckBox"
                Layout.row: 2
                Layout.column: 0
                theme: root.theme
                textFormat: Text.RichText
                text: qsTr("PD values displayed") + TranslationManager.enableRetranslation
                nextCheckState: function () { return root.toggledState("displayQIec"); }
            }
            Binding {
                target: displayQIecCheckBox
                property: "checked"
                value: !!root.vm && root.vm.displayQIec
            }
            ARVENKOThemedCheckBox {
                id: displayRIVCheckBox
                objectName: "displayRIVCheckBox"
                Layout.row: 3
                Layout.column: 0
                theme: root.theme
                textFormat: Text.RichText
                text: qsTr("RIV values displayed") + TranslationManager.enableRetranslation
                nextCheckState: function () { return root.toggledState("displayRIV"); }
            }
            Binding {
                target: displayRIVCheckBox
                property: "checked"
                value: !!root.vm && root.vm.displayRIV
            }
            ARVENKOThemedCheckBox {
                id: displayVRmsCheckBox
                objectName: "displayVRmsCheckBox"
                Layout.row: 4
                Layout.column: 0
                theme: root.theme
                textFormat: Text.RichText
                text: qsTr("V and f<sub>V</sub> values displayed") + TranslationManager.enableRetranslation
                nextCheckState: function () { return root.toggledState("displayVRms"); }
            }
            Binding {
                target: displayVRmsCheckBox
                property: "checked"
                value: !!root.vm && root.vm.displayVRms
            }
            Item {
                Layout.row: 5
                Layout.column: 0
                Layout.fillHeight: true
            }

            ARVENKOThemedExpander {
                id: perChannelSettingsExpander
                objectName: "perChannelSettingsExpander"

                // Writes one per-channel setting of device devid through the view model.
                function updatePerChannelSettings(devid, setting, value) {
                    var newSettings = root.vm ? JSON.parse(JSON.stringify(root.vm.perChannelSettings)) : {};
                    var key = String(devid);
                    if (!newSettings.hasOwnProperty(key))
                        newSettings[key] = {};
                    newSettings[key][setting] = value;
                    if (root.vm)
                        root.vm.perChannelSettings = newSettings;
                }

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

    Component {
        id: checkboxComponent
        ARVENKOThemedCheckBox {
            id: tableCheckBox
            property var element: parent ? parent.element : null
            objectName: element ? element.property + "CheckBox" : ""
            theme: root.theme
            textFormat: Text.RichText
            wrapMode: Text.NoWrap
            enabled: !element || root.inReport(element.property)
            text: root.hinted((element ? qsTr(element.text) : "") + TranslationManager.enableRetranslation,
                              enabled, true)
            nextCheckState: function () { return element ? root.toggledState(element.property) : checkState; }
            Binding {
                target: tableCheckBox
                property: "checked"
                value: !!root.vm && !!tableCheckBox.element && root.vm[tableCheckBox.element.property]
            }
        }
    }

    Component {
        id: expanderComponent
        ARVENKOThemedExpander {
            id: tableExpander
            property var element: parent ? parent.element : null
            open: true
            headerItem: ARVENKOThemedCheckBox {
                id: expanderCheckBox
                objectName: tableExpander.element ? tableExpander.element.property + "CheckBox" : ""
                theme: root.theme
                textFormat: Text.RichText
                wrapMode: Text.NoWrap
                enabled: !tableExpander.element || root.inReport(tableExpander.element.property)
                text: root.hinted((tableExpander.element ? qsTr(tableExpander.element.text) : "")
                                  + TranslationManager.enableRetranslation, enabled, true)
                nextCheckState: function () { return tableExpander.element ? root.toggledState(tableExpander.element.property) : checkState; }
                Binding {
                    target: expanderCheckBox
                    property: "checked"
                    value: !!root.vm && !!tableExpander.element
                           && root.vm[tableExpander.element.property]
                }
            }
            Loader {
                sourceComponent: tableExpander.element
                                 ? layout.componentMap[tableExpander.element.expanderContent] : null
            }
        }
    }

    Component {
        id: tableComponent
        MouseArea {
            id: delegateRoot
            objectName: "tableRow_" + model.orderProperty

            readonly property int visualIndex: DelegateModel.itemsIndex
            readonly property var element: model

            function storeWidth() {
                layout.tableColWidths = root.listWithValueAt(layout.tableColWidths, index, implicitWidth);
            }

            width: implicitWidth
            implicitWidth: tableCol.implicitWidth + FontHelper.stdSize
            implicitHeight: tableCol.implicitHeight + 0.5 * FontHelper.stdSize

            drag.target: tableCol
            drag.axis: Drag.YAxis
            preventStealing: true
            onPressed: {
                var top = tablesList.mapToItem(root, 0, 0).y;
                drag.minimumY = tablesList ? top : 0;
                drag.maximumY = tablesList ? top + tablesList.height - tableCol.height : 0;
            }
            onReleased: {
                if (!drag.active)
                    return;
                tableCol.Drag.drop();
                root.dropTableRow(model.orderProperty, visualIndex);
            }
            onImplicitWidthChanged: storeWidth()
            Component.onCompleted: storeWidth()

            Loader {
                sourceComponent: gripComponent
                x: Math.round((FontHelper.stdSize - width) / 2)
                // Level with the row's first line (an expander's header).
                y: tableCol.y + ((tableCol.item && tableCol.item.headerItem
                                  ? tableCol.item.headerItem.height : tableCol.height) - height) / 2
                visible: !delegateRoot.drag.active
            }

            Loader {
                id: tableCol
                property var element: delegateRoot.element
                anchors.left: parent.left
                anchors.leftMargin: FontHelper.stdSize
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: model.expander ? expanderComponent : checkboxComponent

                Drag.active: delegateRoot.drag.active
                Drag.source: delegateRoot
                Drag.hotSpot.x: 15
                Drag.hotSpot.y: 15

                states: State {
                    when: delegateRoot.drag.active
                    ParentChange {
                        target: tableCol
                        parent: root
                    }
                    AnchorChanges {
                        target: tableCol
                        anchors.left: undefined
                        anchors.verticalCenter: undefined
                    }
                }
            }

            DropArea {
                anchors.fill: parent
                onEntered: root.moveTableRow(drag.source.visualIndex, delegateRoot.visualIndex)
            }

            // Open hand once the pointer has rested on the row's free parts for a second,
            // closed hand while the row is dragged. Beneath the row's controls, so that they
            // keep their own hover and clicks.
            MouseArea {
                id: daMa

                property bool indicateGrab: false

                z: -1
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                propagateComposedEvents: true
                cursorShape: delegateRoot.drag.active ? Qt.ClosedHandCursor
                                                      : indicateGrab ? Qt.OpenHandCursor : Qt.ArrowCursor
                onEntered: hoverTimer.restart()
                onPositionChanged: {
                    indicateGrab = false;
                    hoverTimer.restart();
                }
                onExited: {
                    hoverTimer.stop();
                    indicateGrab = false;
                }

                Timer {
                    id: hoverTimer
                    interval: 1000
                    onTriggered: daMa.indicateGrab = daMa.containsMouse
                }
                Connections {
                    target: delegateRoot.drag
                    function onActiveChanged() {
                        daMa.indicateGrab = false;
                        if (!delegateRoot.drag.active)
                            hoverTimer.restart();
                    }
                }
            }
        }
    }

    Component {
        id: perChannelComp
        MouseArea {
            id: delegateRoot
            objectName: "deviceRow_" + deviceId

            readonly property int visualIndex: DelegateModel.itemsIndex >= 0 ? DelegateModel.itemsIndex : 0
            readonly property int modelIndex: index
            readonly property int deviceId: modelData && modelData.deviceId !== undefined ? modelData.deviceId : 0
            readonly property string name: modelData && modelData.name !== undefined
                                           ? modelData.name
                                           : qsTr("ABC -- default unit name") + TranslationManager.enableRetranslation
            readonly property var availableQuantities: modelData && modelData.availableQuantities
                                                       ? modelData.availableQuantities : []
            readonly property var s: root.vm && root.vm.perChannelSettings.hasOwnProperty(String(deviceId))
                                     ? root.vm.perChannelSettings[String(deviceId)] : undefined

            function has(setting) {
                return s !== undefined && s !== null && s.hasOwnProperty(setting);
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

            function indexOfQuantity(quantities, quantity) {
                for (var i = 0; i < quantities.count; ++i) {
                    if (quantities.get(i).quantity === quantity)
                        return i;
                }
                return 0;
            }

            width: implicitWidth
            enabled: root.channelInReport(deviceId)
            implicitWidth: perChannelCol.implicitWidth + FontHelper.stdSize
            implicitHeight: perChannelCol.implicitHeight + 0.5 * FontHelper.stdSize

            drag.target: perChannelCol
            drag.axis: Drag.YAxis
            preventStealing: true
            onPressed: {
                var top = devicesList.mapToItem(root, 0, 0).y;
                drag.minimumY = devicesList ? top : 0;
                drag.maximumY = devicesList ? top + devicesList.height - perChannelCol.height : 0;
            }
            onReleased: {
                if (!drag.active)
                    return;
                perChannelCol.Drag.drop();
                root.dropDeviceRow(deviceId, visualIndex);
            }
            onImplicitWidthChanged: storeSize()
            onImplicitHeightChanged: storeSize()
            Component.onCompleted: {
                copyAvailable(chargeQuantities, rowChargeQuantities);
                copyAvailable(voltageQuantities, rowVoltageQuantities);
                storeSize();
            }

            ListModel {
                id: rowChargeQuantities
            }
            ListModel {
                id: rowVoltageQuantities
            }

            Loader {
                sourceComponent: gripComponent
                x: Math.round((FontHelper.stdSize - width) / 2)
                // Level with the channel's name.
                y: perChannelCol.y + perChannelCheckBox.y + (perChannelCheckBox.height - height) / 2
                visible: !delegateRoot.drag.active
            }

            ColumnLayout {
                id: perChannelCol
                anchors.left: parent.left
                anchors.leftMargin: FontHelper.stdSize
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0.25 * FontHelper.stdSize

                Drag.active: delegateRoot.drag.active
                Drag.source: delegateRoot
                Drag.hotSpot.x: 15
                Drag.hotSpot.y: 15

                states: State {
                    when: delegateRoot.drag.active
                    ParentChange {
                        target: perChannelCol
                        parent: root
                    }
                    AnchorChanges {
                        target: perChannelCol
                        anchors.left: undefined
                        anchors.verticalCenter: undefined
                    }
                }

                ARVENKOThemedCheckBox {
                    id: perChannelCheckBox
                    objectName: "perChannelCheckBox"
                    theme: root.theme
                    textFormat: Text.PlainText
                    labelFont.bold: true
                    text: root.hinted(delegateRoot.name, delegateRoot.enabled, false)
                    nextCheckState: function () { return root.toggledChannelState(delegateRoot.deviceId, "visible", checked); }
                    Binding {
                        target: perChannelCheckBox
                        property: "checked"
                        value: delegateRoot.has("visible") ? !!delegateRoot.s.visible : true
                    }
                }
                FormLabel {
                    Layout.leftMargin: 2 * FontHelper.stdSize
                    visible: rowChargeQuantities.count > 0
                    text: qsTr("PD quantity to use") + TranslationManager.enableRetranslation
                }
                ARVENKOThemedComboBox {
                    id: availablePDQuantitiesCB
                    objectName: "availablePDQuantitiesCB"
                    Layout.leftMargin: 3 * FontHelper.stdSize
                    Layout.fillWidth: true
                    visible: rowChargeQuantities.count > 0
                    theme: root.theme
                    model: rowChargeQuantities
                    textRole: "text"
                    translationContext: "GeneralOptions"
                    textFormat: Text.RichText
                    currentIndex: 0
                    onActivated: {
                        if (index >= 0 && index < rowChargeQuantities.count)
                            perChannelSettingsExpander.updatePerChannelSettings(delegateRoot.deviceId, "pdQuantity", rowChargeQuantities.get(index).quantity);
                    }
                    Binding {
                        target: availablePDQuantitiesCB
                        property: "currentIndex"
                        value: delegateRoot.has("pdQuantity")
                               ? delegateRoot.indexOfQuantity(rowChargeQuantities, delegateRoot.s.pdQuantity) : 0
                    }
                }
                ARVENKOThemedCheckBox {
                    id: perChannelQIECCheckBox
                    objectName: "perChannelQIECCheckBox"
                    Layout.leftMargin: 2 * FontHelper.stdSize
                    visible: rowChargeQuantities.count > 0
                    theme: root.theme
                    textFormat: Text.RichText
                    labelFont.italic: delegateRoot.has("showQiec")
                    text: qsTr("PD values") + TranslationManager.enableRetranslation
                    nextCheckState: function () { return root.toggledChannelState(delegateRoot.deviceId, "showQiec", checked); }
                    Binding {
                        target: perChannelQIECCheckBox
                        property: "checked"
                        value: delegateRoot.has("showQiec") ? !!delegateRoot.s.showQiec : (!!root.vm && root.vm.displayQIec)
                    }
                }
                ARVENKOThemedCheckBox {
                    id: perChannelRIVCheckBox
                    objectName: "perChannelRIVCheckBox"
                    Layout.leftMargin: 2 * FontHelper.stdSize
                    visible: delegateRoot.availableQuantities.indexOf("riv") >= 0
                    theme: root.theme
                    textFormat: Text.PlainText
                    labelFont.italic: delegateRoot.has("showRIV")
                    text: qsTr("RIV values") + TranslationManager.enableRetranslation
                    nextCheckState: function () { return root.toggledChannelState(delegateRoot.deviceId, "showRIV", checked); }
                    Binding {
                        target: perChannelRIVCheckBox
                        property: "checked"
                        value: delegateRoot.has("showRIV") ? !!delegateRoot.s.showRIV : (!!root.vm && root.vm.displayRIV)
                    }
                }
                FormLabel {
                    Layout.leftMargin: 2 * FontHelper.stdSize
                    visible: rowVoltageQuantities.count > 0
                    text: qsTr("Voltage quantity to use") + TranslationManager.enableRetranslation
                }
                ARVENKOThemedComboBox {
                    id: availableVQuantitiesCB
                    objectName: "availableVQuantitiesCB"
                    Layout.leftMargin: 3 * FontHelper.stdSize
                    Layout.fillWidth: true
                    visible: rowVoltageQuantities.count > 0
                    theme: root.theme
                    model: rowVoltageQuantities
                    textRole: "text"
                    translationContext: "GeneralOptions"
                    textFormat: Text.RichText
                    currentIndex: 0
                    onActivated: {
                        if (index >= 0 && index < rowVoltageQuantities.count)
                            perChannelSettingsExpander.updatePerChannelSettings(delegateRoot.deviceId, "vQuantity", rowVoltageQuantities.get(index).quantity);
                    }
                    Binding {
                        target: availableVQuantitiesCB
                        property: "currentIndex"
                        value: delegateRoot.has("vQuantity")
                               ? delegateRoot.indexOfQuantity(rowVoltageQuantities, delegateRoot.s.vQuantity) : 0
                    }
                }
                ARVENKOThemedCheckBox {
                    id: perChannelVoltageValuesCheckBox
                    objectName: "perChannelVoltageValuesCheckBox"
                    Layout.leftMargin: 2 * FontHelper.stdSize
                    visible: rowVoltageQuantities.count > 0
                    theme: root.theme
                    textFormat: Text.RichText
                    labelFont.italic: delegateRoot.has("showV")
                    text: qsTr("V and f<sub>V</sub> values") + TranslationManager.enableRetranslation
                    nextCheckState: function () { return root.toggledChannelState(delegateRoot.deviceId, "showV", checked); }
                    Binding {
                        target: perChannelVoltageValuesCheckBox
                        property: "checked"
                        value: delegateRoot.has("showV") ? !!delegateRoot.s.showV : (!!root.vm && root.vm.displayVRms)
                    }
                }
            }

            DropArea {
                anchors.fill: parent
                onEntered: root.moveDeviceRow(drag.source.visualIndex, delegateRoot.visualIndex)
            }

            // Open hand once the pointer has rested on the row's free parts for a second,
            // closed hand while the row is dragged. Beneath the row's controls, so that they
            // keep their own hover and clicks.
            MouseArea {
                id: daMa

                property bool indicateGrab: false

                z: -1
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                propagateComposedEvents: true
                cursorShape: delegateRoot.drag.active ? Qt.ClosedHandCursor
                                                      : indicateGrab ? Qt.OpenHandCursor : Qt.ArrowCursor
                onEntered: hoverTimer.restart()
                onPositionChanged: {
                    indicateGrab = false;
                    hoverTimer.restart();
                }
                onExited: {
                    hoverTimer.stop();
                    indicateGrab = false;
                }

                Timer {
                    id: hoverTimer
                    interval: 1000
                    onTriggered: daMa.indicateGrab = daMa.containsMouse
                }
                Connections {
                    target: delegateRoot.drag
                    function onActiveChanged() {
                        daMa.indicateGrab = false;
                        if (!delegateRoot.drag.active)
                            hoverTimer.restart();
                    }
                }
            }
        }
    }
}
