import QtQuick
import QtQuick.Controls
import Tamsel

// One message of the universal chat: others' messages start with the sender's picture and,
// unless the sender also wrote the message before, the sender's name; then the reply
// preview, the text and the time. A tap offers copying a text message and reporting another
// member's message; dragging the bubble towards the trailing side answers it too; a tap on the reply
// preview goes to the message it answers. A row of the room's messages: it shows what the row
// holds, and what a person does on it is a signal for the page.
Item {
    id: root
    // The page opens its report sheet for the message.
    signal reportAsked(string messageId)
    // The bubble swiped far enough, Copy chosen in the menu, and a tap on the reply preview.
    signal replyAsked()
    signal copyAsked()
    signal replyTapped()
    required property string messageId
    required property string userId
    required property string shownText
    required property string zoneTimeText
    required property string senderName
    required property string senderPicture
    required property bool isRelatedToPrev
    required property bool hasParent
    required property string parentId
    required property string parentName
    required property string parentContent
    required property bool parentIsVoice
    required property bool mine
    // What the menu offers for the message.
    required property bool canCopy
    required property bool canReport

    implicitHeight: Math.max(bubble.height, picture.visible ? picture.height : 0) + 2
    height: implicitHeight

    CachedImage {
        id: picture
        visible: !root.mine
        anchors.left: parent.left
        anchors.bottom: bubble.bottom
        width: 32
        height: 32
        circle: true
        imageUrl: root.senderPicture
    }

    UniversalChatMessageContents {
        id: bubble
        message: root
        anchors.left: root.mine ? undefined : picture.right
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: 8
        onTapped: options.open()
        onSwiped: root.replyAsked()
        onParentTapped: root.replyTapped()
    }

    UniversalChatMessageActionsAnchor {
        id: options
        anchorItem: bubble
        canCopy: root.canCopy
        canReport: root.canReport
        onCopyChosen: root.copyAsked()
        onReportChosen: root.reportAsked(root.messageId)
    }
}
