// Flat text button of the report window's button row: a thin frame and a yellow label while the
// pointer is over it, a dimmed label while disabled. In a row too narrow for every label on one
// line (long words in some languages) the label wraps onto a second line between its words.
import QtQuick 2.9
import QtQuick.Layouts 1.3
import ARVENKO.Themes 1.0
import ARVENKO.Utilities 1.0
import ARVENKO.Variables 1.0

Item {
    id: button

    property alias text: label.text
    property alias fontFactor: label.factor

    signal clicked()

    // The widest piece of the label that a line break cannot split: a word, or one character
    // of a script written without spaces (Japanese, Chinese), which breaks between characters.
    readonly property real unbreakableWidth: {
        var pieces = String(label.text).replace(/([\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF])/g,
                                                " $1 ").split(/\s+/);
        var widest = 0;
        for (var i = 0; i < pieces.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(pieces[i]));
        return Math.ceil(widest);
    }

    // The label on one line, in whole pixels, so that the layout's rounding never takes a
    // fraction of a letter. Measured apart from the label, whose implicit width follows its
    // wrapping.
    readonly property real oneLineWidth: Math.ceil(oneLine.implicitWidth)

    // The narrowest the button gets while its row has room for every label's widest word (a
    // pixel or two to spare for the measurement): its label wraps but never loses letters.
    readonly property real wordWidth: Math.min(implicitWidth,
                                               unbreakableWidth + 2 + FontHelper.stdSize)
    // The narrowest it gets in a row without that room (a window narrower than the words):
    // its label then ends in an ellipsis rather than pushing the window's content beyond its
    // edge.
    readonly property real compactWidth: Math.min(implicitWidth, 4 * FontHelper.stdSize)
    // Given by the row (ReportWindow's button bar).
    readonly property bool wordsFit: !parent || parent.wordsFit === undefined || parent.wordsFit

    // One line where the row has room. All buttons of a row are as high as the highest.
    implicitWidth: oneLineWidth + FontHelper.stdSize
    implicitHeight: label.height + FontHelper.stdSize
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumWidth: wordsFit ? wordWidth : compactWidth

    FontMetrics {
        id: metrics
        font: label.font
    }
    ScaledText {
        id: oneLine
        visible: false
        factor: label.factor
        text: label.text
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: ARVENKOColors.slate[20]
        opacity: mouseArea.containsMouse ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 100 }
        }
    }

    Row {
        id: labelRow
        anchors.centerIn: parent

        ScaledText {
            id: label
            objectName: "buttonLabel"
            factor: 1.1
            width: Math.min(button.oneLineWidth, Math.max(0, button.width - FontHelper.stdSize))
            horizontalAlignment: Text.AlignHCenter
            // Between words while the widest word fits; otherwise one line that ends in an
            // ellipsis, never a word broken in two.
            wrapMode: button.width + 0.5 >= button.wordWidth ? Text.Wrap : Text.NoWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: mouseArea.containsMouse ? ARVENKOColors.arvenkoYellow : ARVENKOColors.white
            opacity: button.enabled ? 1 : 0.5
            Behavior on color {
                ColorAnimation { duration: 100 }
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
