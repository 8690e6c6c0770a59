import QtQuick
import Tamsel

// The tip card: a pale yellow card, rounded at the top, with a narrow bar in the primary
// colour on its leading side, the lamp picture and, beside it, the title row above the
// message. The card keeps its light colours in both themes.
Item {
    id: root
    property string message

    implicitWidth: 360
    implicitHeight: card.height + 36
    width: parent ? parent.width : implicitWidth

    // The bar is the primary-coloured card showing 2 wide beside the yellow one.
    Rectangle {
        id: card
        objectName: "messageCard"
        x: 14
        y: 18
        width: parent.width - 28
        height: Math.max(picture.height, texts.implicitHeight) + 16
        radius: 16
        color: Theme.primaryColor
        Rectangle { // square bottom corners
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }

        Rectangle {
            id: face
            objectName: "messageFace"
            anchors { fill: parent; leftMargin: 2 } // the leading side: mirrored in Arabic
            radius: 16
            color: Colours.messageCard
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }
        }

        Row {
            anchors { fill: face; margins: 8 }
            spacing: 8
            Image {
                id: picture
                objectName: "messagePicture"
                width: 80
                height: 80
                source: "qrc:/assets/images/lamb.png"
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(160, 160)
            }
            Column {
                id: texts
                width: parent.width - picture.width - parent.spacing
                spacing: 6
                DoYouKnowTitle {}
                Text {
                    objectName: "messageText"
                    width: parent.width
                    text: root.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(12, 400)
                    color: Colours.messageCardText
                }
            }
        }
    }
}
