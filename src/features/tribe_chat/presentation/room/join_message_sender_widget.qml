import QtQuick
import Tamsel

// The applicant's first name in a join request, cut short past `maxWidth`.
Text {
    property string name
    property real maxWidth: implicitWidth

    width: Math.min(implicitWidth, maxWidth)
    text: name
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font: Theme.font(14, 700)
    color: Colours.textOnLight
}
