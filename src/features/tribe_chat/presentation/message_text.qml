import QtQuick
import Tamsel

// A message's text as runs: plain text as it is, a mention of a room member as "@" and the
// first name in the primary colour.
Flow {
    id: root
    property var runs: []

    Repeater {
        model: root.runs
        delegate: Text {
            required property var modelData
            width: Math.min(implicitWidth, root.width)
            text: modelData.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: modelData.mention ? Font.DemiBold : Font.Normal
            color: modelData.mention ? Theme.primaryColor : (Theme.darkMode ? "white" : "black")
        }
    }
}
