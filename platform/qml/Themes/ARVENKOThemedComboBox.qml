// A drop-down list of the theme. With a translationContext the entries' texts are looked up in
// that context when shown (and again on every language change); textFormat allows rich text
// entries such as "V<sub>RMS</sub>".
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import ARVENKO.Utilities 1.0

T.ComboBox {
    id: control

    property ARVENKOTheme theme: ARVENKOThemes.themeA
    property string translationContext: ""
    property int textFormat: Text.AutoText
    // The width of the widest entry, so that the box does not change its size with the choice.
    readonly property real widestTextWidth: measurer.widest

    function translated(text) {
        if (text === undefined || text === null)
            return "";
        var source = String(text);
        var shown = control.translationContext.length > 0
                ? qsTranslate(control.translationContext, source) : source;
        return shown + TranslationManager.enableRetranslation;
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(widestTextWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    topPadding: Math.round(FontHelper.stdSize * 0.35)
    bottomPadding: topPadding
    leftPadding: Math.round(FontHelper.stdSize * 0.5)
    rightPadding: leftPadding + indicator.width + Math.round(FontHelper.stdSize * 0.25)
    font.family: FontHelper.defaultFont.family
    font.pixelSize: FontHelper.defaultFont.pixelSize
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    displayText: translated(currentText)

    Text {
        id: measurer

        property real widest: 0

        function measure() {
            var width = 0;
            for (var i = 0; i < control.count; ++i) {
                text = control.translated(control.textAt(i));
                width = Math.max(width, implicitWidth);
            }
            text = "";
            widest = width;
        }

        visible: false
        font: control.font
        textFormat: control.textFormat
    }

    onCountChanged: measurer.measure()
    onModelChanged: measurer.measure()
    onTextRoleChanged: measurer.measure()
    onTranslationContextChanged: measurer.measure()
    onFontChanged: measurer.measure()
    Component.onCompleted: measurer.measure()

    Connections {
        target: TranslationManager
        function onEnableRetranslationChanged() { measurer.measure(); }
    }

    delegate: T.ItemDelegate {
        id: entry

        width: control.popup.width - control.popup.leftPadding - control.popup.rightPadding
        implicitHeight: Math.round(FontHelper.stdSize * 1.9)
        leftPadding: Math.round(FontHelper.stdSize * 0.6)
        rightPadding: leftPadding
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        font: control.font
        text: control.translated(control.textAt(index))

        contentItem: Text {
            text: entry.text
            font: entry.font
            textFormat: control.textFormat
            color: control.theme.glyph
            verticalAlignment: Text.AlignVCenter
            elide: control.textFormat === Text.PlainText ? Text.ElideRight : Text.ElideNone
        }

        background: Rectangle {
            color: entry.highlighted || entry.hovered ? control.theme.selection : "transparent"

            Rectangle {
                width: 3
                height: parent.height
                color: control.theme.accent
                visible: control.currentIndex === index
            }
        }
    }

    indicator: Image {
        x: control.width - width - Math.round(FontHelper.stdSize * 0.4)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: Math.round(FontHelper.stdSize * 1.1)
        height: width
        sourceSize: Qt.size(width, height)
        source: "images/chevron-dark.svg"
        rotation: control.popup.visible ? 180 : 0
        opacity: control.enabled ? 1 : 0.4

        Behavior on rotation {
            NumberAnimation { duration: 120 }
        }
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        textFormat: control.textFormat
        color: control.enabled ? control.theme.glyph : control.theme.glyphDisabled
        verticalAlignment: Text.AlignVCenter
        elide: control.textFormat === Text.PlainText ? Text.ElideRight : Text.ElideNone
        clip: true
    }

    background: Rectangle {
        implicitWidth: Math.round(FontHelper.stdSize * 8)
        implicitHeight: Math.round(FontHelper.stdSize * 2)
        radius: control.theme.radius
        color: !control.enabled ? control.theme.info
               : control.down ? control.theme.controlPressed
               : control.hovered ? control.theme.controlHover : control.theme.control
        border.width: control.visualFocus || control.popup.visible ? 2 : 1
        border.color: control.visualFocus || control.popup.visible
                      ? control.theme.focus
                      : control.hovered && control.enabled ? control.theme.controlBorderHover
                                                           : control.theme.controlBorder
    }

    popup: T.Popup {
        y: control.height + 2
        width: Math.max(control.width, Math.ceil(control.widestTextWidth)
                        + Math.round(FontHelper.stdSize * 1.6))
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                 Math.round(FontHelper.stdSize * 1.9) * 12)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
        }

        background: Rectangle {
            color: control.theme.background
            border.color: control.theme.controlBorder
            radius: control.theme.radius

            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.leftMargin: 1
                anchors.rightMargin: -2
                anchors.bottomMargin: -3
                radius: parent.radius + 1
                color: control.theme.shadow
                opacity: 0.5
            }
        }
    }
}
