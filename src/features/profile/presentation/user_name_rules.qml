import QtQuick
import Tamsel

// The rules sentence of the user-name fields, its highlighted pieces bold in the primary colour.
Text {
    id: root
    property var pieces: []
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    objectName: "userNameRules"
    text: pieces.map(p => p.highlighted ? "<b><font color=\"" + Theme.primaryColor + "\">" + escaped(p.text) + "</font></b>"
                                        : escaped(p.text)).join("")
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font: Theme.font(11, 400)
    color: Theme.hintColor
}
