import QtQuick
import Tamsel

// The tribes' sheet handle: a short teal bar.
Rectangle {
    width: 128
    height: 6
    radius: 6
    color: Colours.tribeAccent
}
