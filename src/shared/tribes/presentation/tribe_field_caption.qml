import QtQuick
import Tamsel

// The caption over a field of the tribe form. It starts at the reading edge: the sheet's
// mirroring turns left into right in Arabic.
Text {
    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(13, 400)
    color: Colours.tribeFormLabel
}
