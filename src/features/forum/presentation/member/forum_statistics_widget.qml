import QtQuick
import Tamsel

// One statistic: its icon, its label and its value.
Rectangle {
    id: root
    property string label
    property string value
    property url icon
    height: card.implicitHeight + 16
    radius: 10
    color: Theme.cardColor
    Column {
        id: card
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 4
        AppSVGImage {
            objectName: "forumStatisticIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            source: root.icon
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Theme.textTheme.bodyMedium.color
        }
        ForumUserStatisticValueWidget {
            width: parent.width
            value: root.value
        }
    }
}
