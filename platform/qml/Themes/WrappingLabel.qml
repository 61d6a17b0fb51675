// A paragraph of text that wraps at word boundaries (and inside words that do not fit, such as
// long file paths).
import QtQuick 2.15

ScaledText {
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
