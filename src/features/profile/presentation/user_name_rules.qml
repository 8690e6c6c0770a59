import QtQuick
import Tamsel

// The rules sentence of the user-name fields, its highlighted pieces bold in the primary colour.
HighlightedText {
    objectName: "userNameRules"
    font: Theme.font(11, 400)
    color: Theme.hintColor
}
