// A warning triangle; size it through sourceSize (the aspect ratio is kept).
import QtQuick 2.15

Image {
    source: "images/warning.svg"
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
