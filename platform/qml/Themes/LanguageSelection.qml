// The user-interface language picker for a dark title or button bar: the languages are listed
// by their own names, and a choice goes to TranslationManager.setLocale.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.ComboBox {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property color backgroundColor: theme.header

    readonly property string currentLocale: TranslationManager.locale

    function selectLocale(locale) {
        if (locale !== TranslationManager.locale)
            TranslationManager.setLocale(locale);
    }

    model: TranslationManager.availableLocales
    displayText: TranslationManager.nativeLanguageName(TranslationManager.locale)
    textRole: ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(measurer.widest) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: Math.round(FontHelper.stdSize * 0.3)
    bottomPadding: topPadding
    leftPadding: globe.width + Math.round(FontHelper.stdSize * 0.85)
    rightPadding: chevron.width + Math.round(FontHelper.stdSize * 0.6)
    font.family: FontHelper.defaultFont.family
    font.pixelSize: FontHelper.defaultFont.pixelSize
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: qsTr("Language") + TranslationManager.enableRetranslation

    onActivated: selectLocale(model[index])

    Binding {
        target: control
        property: "currentIndex"
        value: control.model.indexOf(TranslationManager.locale)
    }

    Text {
        id: measurer

        property real widest: 0

        function measure() {
            var width = 0;
            var locales = control.model;
            for (var i = 0; i < locales.length; ++i) {
                text = TranslationManager.nativeLanguageName(locales[i]);
                width = Math.max(width, implicitWidth);
            }
            text = "";
            widest = width;
        }

        Component.onCompleted: measure()
        visible: false
        font: control.font
    }

    Image {
        id: globe
        x: Math.round(FontHelper.stdSize * 0.45)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(FontHelper.stdSize * 1.05)
        height: width
        sourceSize: Qt.size(width, height)
        source: "images/globe-light.svg"
        opacity: control.hovered || control.popup.visible ? 1 : 0.8
    }

    indicator: Image {
        id: chevron
        x: control.width - width - Math.round(FontHelper.stdSize * 0.35)
        y: (control.height - height) / 2
        width: Math.round(FontHelper.stdSize * 1.0)
        height: width
        sourceSize: Qt.size(width, height)
        source: control.hovered || control.popup.visible ? "images/chevron-accent.svg"
                                                         : "images/chevron-light.svg"
        rotation: control.popup.visible ? 180 : 0
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.hovered || control.popup.visible ? control.theme.headerAccent
                                                        : control.theme.headerGlyph
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight

        Behavior on color {
            ColorAnimation { duration: 100 }
        }
    }

    background: Rectangle {
        implicitWidth: Math.round(FontHelper.stdSize * 6)
        implicitHeight: Math.round(FontHelper.stdSize * 1.9)
        radius: control.theme.radius
        color: control.down || control.popup.visible ? Qt.lighter(control.backgroundColor, 1.35)
               : control.hovered ? Qt.lighter(control.backgroundColor, 1.2)
               : control.backgroundColor
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? control.theme.headerAccent
                                          : Qt.lighter(control.backgroundColor, 1.6)
    }

    delegate: T.ItemDelegate {
        id: entry

        width: control.popup.width - control.popup.leftPadding - control.popup.rightPadding
        implicitHeight: Math.round(FontHelper.stdSize * 1.9)
        leftPadding: Math.round(FontHelper.stdSize * 0.7)
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        font: control.font
        text: TranslationManager.nativeLanguageName(modelData)

        contentItem: Text {
            text: entry.text
            font: entry.font
            color: control.theme.glyph
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: entry.highlighted || entry.hovered ? control.theme.selection : "transparent"

            Rectangle {
                width: 3
                height: parent.height
                color: control.theme.accent
                visible: modelData === control.currentLocale
            }
        }
    }

    popup: T.Popup {
        y: control.height + 2
        x: control.width - width
        width: Math.max(control.width, Math.ceil(measurer.widest) + FontHelper.stdSize * 2)
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            color: control.theme.background
            border.color: control.theme.controlBorder
            radius: control.theme.radius
        }
    }
}
