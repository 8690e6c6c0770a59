import QtQuick
import Tamsel

// A message's bubble, top to bottom: the sender's name, the reply preview, the voice note,
// the picture, the text with its mentions, the time and the reaction chips.
Rectangle {
    id: bubble
    // The row showing the message (a TribeEventWidget): what the bubble shows, and the
    // signals its taps raise.
    property var event
    readonly property bool mine: event.mine

    height: column.implicitHeight + 16
    radius: 12
    color: bubble.mine ? Colours.ownBubble : Colours.bubble
    Accessible.role: Accessible.Button
    Accessible.name: bubble.event.spokenText
    Accessible.onPressAction: bubble.event.optionsAsked()

    // A tap opens the options; a long press opens the emoji picker above the pressed point.
    // The bubble's taps are a mouse area's, under its own buttons (the reply preview, the
    // picture, the voice player, the reaction chips): it has only the presses nothing
    // above it took, so a tap on a chip, or on a sheet or menu over the room, is not also
    // a tap on the bubble.
    MouseArea {
        objectName: "bubbleTaps"
        anchors.fill: parent
        onClicked: bubble.event.optionsAsked()
        onPressAndHold: (mouse) => bubble.event.emojisAsked(bubble.mapToItem(null, mouse.x, mouse.y).y)
    }
    // Follows a sideways drag towards the trailing side; one far enough answers the message.
    DragWidget {
        objectName: "replySwipe"
        anchors.fill: parent
        target: bubble
        onAction: bubble.event.replySwiped()
    }

    Column {
        id: column
        x: 10
        y: 8
        width: bubble.width - 20
        spacing: 4

        TribeMessageHeader {
            id: senderName
            objectName: "senderName"
            visible: bubble.event.showsName
            width: parent.width
            name: bubble.event.senderName
        }

        // The reply preview and the reaction chips are made the first time the row shows
        // a message with them and then kept, hidden while it shows one without: a row
        // taken back from the pool binds them to its new message (empty texts, no chips
        // when it has none) rather than making them anew, which cost more.
        Loader {
            id: replyPreview
            active: bubble.event.hasParent || replyPreview.item !== null
            visible: bubble.event.hasParent
            width: parent.width
            sourceComponent: ParentMessageWidget {
                name: bubble.event.parentName
                styledText: bubble.event.parentStyledText
                content: bubble.event.parentContent
                isVoice: bubble.event.parentIsVoice
                isImage: bubble.event.parentIsImage
                onTapped: bubble.event.replyTapped()
            }
        }

        Loader {
            active: bubble.event.voiceUrl.length > 0
            visible: active
            width: parent.width
            sourceComponent: VoiceMessage {
                voices: bubble.event.voices
                mine: bubble.mine
                url: bubble.event.voiceUrl
                durationText: bubble.event.voiceDuration
            }
        }

        Loader {
            active: bubble.event.imageUrl.length > 0
            visible: active
            width: parent.width
            sourceComponent: TribeMessageImage {
                imageUrl: bubble.event.imageUrl
                onOpened: viewer.createObject(root).show(bubble.event.imageUrl)
            }
        }

        TribeMessageText {
            id: messageText
            visible: bubble.event.content.length > 0
            width: parent.width
            styledText: bubble.event.styledText
            onMentionTapped: (link) => bubble.event.mentionTapped(link)
        }

        MessageDateTimeText {
            objectName: "messageTime"
            time: bubble.event.timeText
        }

        Loader {
            id: reactionChips
            active: bubble.event.reactions.length > 0 || reactionChips.item !== null
            visible: bubble.event.reactions.length > 0
            width: parent.width
            sourceComponent: TribeMessageReactionsList {
                reactions: bubble.event.reactions
                onReactionTapped: (emoji) => bubble.event.reactionTapped(emoji)
            }
        }
    }

    Component {
        id: viewer
        PictureViewer {}
    }
}
