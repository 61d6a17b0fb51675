// The caption of a form field, aligned with the field's text.
import QtQuick 2.15

ScaledText {
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideNone
}
