import QtQuick
import Tamsel

// A chat message: others' messages start with the sender's picture and, unless the sender
// also wrote the message before, the sender's name; then the reply preview, the voice note,
// the picture, the text with its mentions, the time and the reaction chips. A tap opens the
// message's options; dragging the bubble towards the trailing side answers it; a tap on the reply preview goes
// to the message it answers. Each is a signal of its row (`event`, a TribeEventWidget), which
// holds what the bubble shows. A room holds thousands of bubbles: the voice player and the
// picture are made only for messages that have them, and the reply preview and the reaction
// chips only once a row shows a message with them.
Item {
    id: root
    property var event
    readonly property bool mine: event.mine

    implicitHeight: Math.max(bubble.height, picture.visible ? picture.height : 0) + 2

    MessageSenderImage {
        id: picture
        objectName: "senderPicture"
        visible: !root.mine
        anchors.left: parent.left
        anchors.bottom: bubble.bottom
        imageUrl: root.event.senderPicture
        firstName: root.event.senderName
        userName: root.event.senderPage.userName
        tapEnabled: true
        onTapped: root.event.senderTapped()
    }

    TribeMessageContents {
        id: bubble
        objectName: "messageBubble"
        readonly property real maxWidth: root.width * 0.75
        anchors.left: root.mine ? undefined : picture.right
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: 8
        // Media take the whole width; text only what it needs.
        width: root.event.bubbleWidth < 0 ? maxWidth : Math.min(maxWidth, root.event.bubbleWidth)
        event: root.event
    }
}
