// A window with every themed component, arranged like the report window, for screenshots.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.2
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0

ARVENKOThemedWindow {
    id: root

    property alias dialog: question
    property alias optionsDialog: options
    property alias glass: glassEffect
    property alias scrollBar: bar
    readonly property int stdSize: FontHelper.stdSize
    readonly property real contentMinimumWidth: topLayout.Layout.minimumWidth
    readonly property real contentMinimumHeight: topLayout.Layout.minimumHeight

    title: "Report Viewer for ARVENKO TERVO Suite - <i>sample.kvxml</i>"
    windowedWidth: 1040
    windowedHeight: 680
    visible: true
    function openLanguageList() {
        languages.popup.open();
    }

    function showKeyboardFocus() {
        firstCheckBox.forceActiveFocus(Qt.TabFocusReason);
        positionBox.popup.open();
    }

    customWindowControls: LanguageSelection {
        id: languages
        theme: ARVENKOThemes.themeA
        backgroundColor: root.backgroundBaseColor
    }
    myContentItem.minimumWidth: topLayout.Layout.minimumWidth
    myContentItem.minimumHeight: topLayout.Layout.minimumHeight

    component BarButton: Item {
        id: button
        property alias text: label.text
        signal clicked()
        implicitWidth: label.implicitWidth + FontHelper.stdSize
        implicitHeight: label.implicitHeight + FontHelper.stdSize
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: ARVENKOColors.slate[20]
            opacity: area.containsMouse ? 1 : 0
        }
        ScaledText {
            id: label
            anchors.centerIn: parent
            factor: 1.1
            color: area.containsMouse ? ARVENKOColors.arvenkoYellow : ARVENKOColors.white
            opacity: button.enabled ? 1 : 0.5
        }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    }

    ColumnLayout {
        id: topLayout
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: stdSize * 0.5
            Layout.rightMargin: stdSize * 0.5
            spacing: stdSize
            BarButton { text: "Load Report" }
            BarButton { text: "Unload Report"; enabled: false }
            BarButton { text: "Report Options" }
            BarButton { text: "Save Report as PDF" }
            BarButton { text: "Export as CSV"; enabled: false }
            Item { Layout.fillWidth: true }
            BarButton { text: "+" }
            BarButton { text: "-" }
            BarButton { text: "Reset Zoom" }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: ARVENKOColors.white

            RowLayout {
                id: mainLayout
                anchors.fill: parent
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: stdSize
                    spacing: stdSize * 0.75

                    InfoMessage {
                        Layout.fillWidth: true
                        fontFactor: 1.25
                        text: "Report was successfully exported to PDF."
                    }

                    FormLabel { text: "Company Logo options"; font.bold: true }
                    Rectangle { Layout.fillWidth: true; height: Math.ceil(stdSize * 0.05); color: ARVENKOThemes.themeA.glyph }

                    GridLayout {
                        columns: 3
                        columnSpacing: stdSize
                        rowSpacing: stdSize * 0.5
                        FormLabel { text: "Logo width" }
                        ValueEdit {
                            id: widthEdit
                            quantity: QuantityManager.quantity("Percentage")
                            minValue: 1
                            maxValue: 100
                            value: 10
                        }
                        ARVENKOThemedButton { text: "Reset to default" }
                        FormLabel { text: "Logo position" }
                        ARVENKOThemedComboBox {
                            id: positionBox
                            model: ["top-left", "top-center", "top-right", "bottom-right"]
                            currentIndex: 2
                        }
                        ARVENKOThemedButton { text: "Choose company logo..."; highlighted: true }
                        FormLabel { text: "Destination folder" }
                        ARVENKOThemedTextField { text: "/home/user/Reports"; Layout.minimumWidth: stdSize * 14 }
                        ARVENKOThemedButton { text: "Disabled"; enabled: false }
                        FormLabel { text: "Font size" }
                        ValueEdit {
                            quantity: QuantityManager.quantity("Points")
                            formatterSignificantDigits: 3
                            minValue: 0.1
                            maxValue: 100
                            value: 9
                        }
                        ARVENKOThemedComboBox {
                            model: ListModel {
                                ListElement { quantity: "apparentCharge"; text: "Q<sub>IEC/WTD</sub>" }
                                ListElement { quantity: "peakCharge"; text: "|Q|<sub>Max</sub>" }
                            }
                            textRole: "text"
                            textFormat: Text.RichText
                        }
                    }

                    FormLabel { text: "Content to include in report"; font.bold: true }
                    Rectangle { Layout.fillWidth: true; height: Math.ceil(stdSize * 0.05); color: ARVENKOThemes.themeA.glyph }

                    RowLayout {
                        spacing: stdSize * 2
                        Layout.alignment: Qt.AlignTop
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            ARVENKOThemedCheckBox { id: firstCheckBox; text: "<i>General Information</i> table"; checked: true; textFormat: Text.RichText }
                            ARVENKOThemedExpander {
                                headerItem: ARVENKOThemedCheckBox { text: "<i>Assessment</i> table"; checked: true; textFormat: Text.RichText }
                                ARVENKOThemedCheckBox { text: "PD(t)/V(t) diagrams"; checked: true }
                                ARVENKOThemedCheckBox { text: "Inception/Extinction voltages"; labelFont.italic: true }
                            }
                            ARVENKOThemedCheckBox { text: "V and f<sub>V</sub> values displayed"; textFormat: Text.RichText }
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: stdSize * 0.5
                            WrappingLabel {
                                Layout.preferredWidth: stdSize * 16
                                text: "The file<br><i>/home/user/Reports/a-rather-long-report-file-name.kvxml</i><br>already exists."
                                textFormat: Text.StyledText
                            }
                            RowLayout {
                                WarningIcon { sourceSize.height: stdSize }
                                Spinner { Layout.preferredWidth: stdSize * 2; Layout.preferredHeight: stdSize * 2 }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }

                ARVENKOThemedScrollBar {
                    id: bar
                    Layout.fillHeight: true
                    Layout.rightMargin: stdSize * 0.1
                    scrollMin: 0
                    scrollMax: 2400
                    scrollPos: 600
                }
            }

            GlassEffectOverlay {
                id: glassEffect
                anchors.fill: mainLayout
                source: mainLayout
                isEnabled: true

                InfoMessage {
                    id: progress
                    anchors.centerIn: parent
                    fontFactor: 1.25
                    text: "Report is being generated, please wait..."
                    opacity: glassEffect.isEnabled ? 0 : 1
                }
                Spinner {
                    anchors.top: progress.bottom
                    anchors.topMargin: stdSize
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: stdSize * 2
                    height: stdSize * 2
                    opacity: glassEffect.isEnabled ? 0 : 1
                }
            }
        }
    }

    OverlayDialog {
        id: question
        standardButtons: Dialog.Yes | Dialog.No
        Item { implicitHeight: stdSize }
        RowLayout {
            WarningIcon { Layout.alignment: Qt.AlignTop | Qt.AlignLeft; sourceSize.height: stdSize }
            WrappingLabel {
                Layout.bottomMargin: stdSize * 0.5
                Layout.maximumWidth: stdSize * 24
                color: ARVENKOThemes.themeA.glyph
                textFormat: Text.StyledText
                text: "The file<br><i>/home/user/Reports/sample.pdf</i><br>already exists.<br>Do you want to overwrite it?"
            }
        }
    }

    OverlayDialog {
        id: options
        standardButtons: Dialog.Close
        title: "Report Options"
        ColumnLayout {
            ARVENKOThemedCheckBox { text: "Quote strings"; checked: true }
            ARVENKOThemedCheckBox { text: "Include settings in CSV file" }
        }
    }
}
