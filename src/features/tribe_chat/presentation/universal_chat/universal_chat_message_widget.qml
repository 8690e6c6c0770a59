import QtQuick
import Tamsel

// One message of the universal chat: others' messages start with the sender's picture and,
// unless the sender also wrote the message before, the sender's name; then the reply
// preview, the text and the time. A tap offers copying a text message and reporting another
// member's message; dragging the bubble towards the trailing side answers it too; a tap on the reply
// preview goes to the message it answers. Each is a signal of its row (`event`, a
// UniversalChatEventWidget), which holds what the message shows.
Item {
    id: root
    property var event

    implicitHeight: Math.max(bubble.height, picture.visible ? picture.height : 0) + 2

    MessageSenderImage {
        id: picture
        visible: !root.event.mine
        anchors.left: parent.left
        anchors.bottom: bubble.bottom
        imageUrl: root.event.senderPicture
        firstName: root.event.senderName
    }

    UniversalChatMessageContents {
        id: bubble
        message: root.event
        anchors.left: root.event.mine ? undefined : picture.right
        anchors.right: root.event.mine ? parent.right : undefined
        anchors.leftMargin: 8
        onTapped: options.open()
        onSwiped: root.event.replyAsked()
        onParentTapped: root.event.replyTapped()
    }

    UniversalChatMessageActionsAnchor {
        id: options
        anchorItem: bubble
        canCopy: root.event.canCopy
        canReport: root.event.canReport
        onCopyChosen: root.event.copyAsked()
        onReportChosen: root.event.reportAsked(root.event.messageId)
    }
}
