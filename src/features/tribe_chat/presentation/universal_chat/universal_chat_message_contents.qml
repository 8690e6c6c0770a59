import QtQuick
import Tamsel

// A universal chat message's bubble, in the room's colours: the sender's first name (others'
// messages that do not follow one of theirs), the message it answers, the text and the time.
// A tap asks for its options, a drag far enough towards the trailing side for a reply.
Rectangle {
    id: bubble
    // The row it shows (UniversalChatMessageWidget).
    property var message
    signal tapped()
    signal swiped()
    signal parentTapped()

    objectName: "universalMessageBubble"
    readonly property real maxWidth: bubble.message.width * 0.75
    width: bubble.message.hasParent ? maxWidth : Math.min(maxWidth, Math.max(textMetrics.advanceWidth + 4, nameMetrics.advanceWidth + 4, 60) + 20)
    height: column.implicitHeight + 16
    radius: 12
    color: bubble.message.mine ? Colours.ownBubble : Colours.bubble
    Accessible.role: Accessible.Button
    Accessible.name: (bubble.message.mine ? "" : bubble.message.senderName + ": ") + bubble.message.shownText
    Accessible.onPressAction: bubble.tapped()
    MouseArea { anchors.fill: parent; onClicked: bubble.tapped() }
    // Follows a sideways drag towards the trailing side; one far enough answers the message.
    DragWidget {
        objectName: "universalReplySwipe"
        anchors.fill: parent
        target: bubble
        onAction: bubble.swiped()
    }

    // Widths measured apart from the laid-out texts, whose widths follow the bubble's.
    TextMetrics {
        id: textMetrics
        font.family: Theme.fontFamily
        font.pixelSize: 14
        text: bubble.message.shownText
    }
    TextMetrics {
        id: nameMetrics
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Bold
        text: !bubble.message.mine && !bubble.message.isRelatedToPrev ? bubble.message.senderName : ""
    }

    Column {
        id: column
        x: 10
        y: 8
        width: bubble.width - 20
        spacing: 4
        TribeMessageHeader {
            visible: !bubble.message.mine && !bubble.message.isRelatedToPrev
            width: parent.width
            name: bubble.message.senderName
        }
        UniversalChatParentMessageWidget {
            visible: bubble.message.hasParent
            width: parent.width
            name: bubble.message.parentName
            styledText: bubble.message.parentStyledText
            isVoice: bubble.message.parentIsVoice
            onTapped: bubble.parentTapped()
        }
        TribeMessageText {
            id: messageText
            objectName: "universalMessageText"
            width: parent.width
            styledText: bubble.message.styledText
        }
        MessageDateTimeText {
            width: parent.width
            time: bubble.message.zoneTimeText
            horizontalAlignment: Text.AlignRight
            font.family: Theme.fontFamily
        }
    }
}
