import QtQuick
import Tamsel

// Who reviewed a post: "Reviewed by : " and the reviewer's name.
Text {
    property string reviewer
    objectName: "postReviewer"
    text: qsTr("Reviewed by : %1").arg(reviewer)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(12, 400)
    color: Theme.colors.mutedText
}
