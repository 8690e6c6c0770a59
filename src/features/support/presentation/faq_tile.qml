import QtQuick
import Tamsel

// One question card: the question as the header, the answer below when opened.
Rectangle {
    id: root
    property string question
    property string answer
    property bool expanded: false

    objectName: "faqTile"
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: Theme.colors.cardBackground
    border.width: 1
    border.color: Theme.dividerColor

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(questionText.implicitHeight, 24)
            Accessible.role: Accessible.Button
            Accessible.name: root.question
            Accessible.onPressAction: root.expanded = !root.expanded
            Text {
                id: questionText
                objectName: "faqQuestion"
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.question
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(14, 700)
                color: root.expanded ? Theme.primaryColor : Theme.textTheme.bodyMedium.color
            }
            Text {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2304"
                rotation: root.expanded ? 180 : 0
                font: Theme.font(16, 700)
                color: root.expanded ? Theme.primaryColor : Theme.hintColor
            }
            MouseArea {
                objectName: "faqHeader"
                anchors.fill: parent
                onClicked: root.expanded = !root.expanded
            }
        }
        Text {
            objectName: "faqAnswer"
            width: parent.width
            visible: root.expanded
            text: root.answer
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Theme.colors.mutedText
        }
    }
}
