import QtQuick
import Tamsel

// "Forum Rules :" in the primary colour, then the rules in the server's order.
Column {
    id: root
    property var rules: []
    spacing: 16
    Text {
        width: parent.width
        text: qsTr("Forum Rules") + " : "
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(16, 700)
        color: Theme.primaryColor
    }
    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: root.rules
            ForumRuleText {
                required property string modelData
                width: parent.width
                text: modelData
            }
        }
    }
}
