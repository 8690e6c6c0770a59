import QtQuick
import Tamsel

// The member's role and since when they are a member, small and grey.
Text {
    objectName: "forumUserRole"
    textFormat: Text.PlainText
    font: Theme.font(12, 400)
    color: Colours.grey
}
