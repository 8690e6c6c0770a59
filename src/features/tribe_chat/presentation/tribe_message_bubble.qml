import QtQuick
import QtQuick.Controls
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

    Rectangle {
        id: bubble
        objectName: "messageBubble"
        readonly property real maxWidth: root.width * 0.75
        anchors.left: root.mine ? undefined : picture.right
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: 8
        // Media take the whole width; text only what it needs.
        width: root.event.bubbleWidth < 0 ? maxWidth : Math.min(maxWidth, root.event.bubbleWidth)
        height: column.implicitHeight + 16
        radius: 12
        color: root.mine ? Colours.ownBubble : Colours.bubble
        Accessible.role: Accessible.Button
        Accessible.name: root.event.spokenText
        Accessible.onPressAction: root.event.optionsAsked()

        // A tap opens the options; a long press opens the emoji picker above the pressed point.
        // The bubble's taps are a mouse area's, under its own buttons (the reply preview, the
        // picture, the voice player, the reaction chips): it has only the presses nothing
        // above it took, so a tap on a chip, or on a sheet or menu over the room, is not also
        // a tap on the bubble.
        MouseArea {
            objectName: "bubbleTaps"
            anchors.fill: parent
            onClicked: root.event.optionsAsked()
            onPressAndHold: (mouse) => root.event.emojisAsked(bubble.mapToItem(null, mouse.x, mouse.y).y)
        }
        // Follows a sideways drag towards the trailing side; one far enough answers the message.
        DragWidget {
            objectName: "replySwipe"
            anchors.fill: parent
            target: bubble
            onAction: root.event.replySwiped()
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
                visible: root.event.showsName
                width: parent.width
                name: root.event.senderName
            }

            // The reply preview and the reaction chips are made the first time the row shows
            // a message with them and then kept, hidden while it shows one without: a row
            // taken back from the pool binds them to its new message (empty texts, no chips
            // when it has none) rather than making them anew, which cost more.
            Loader {
                id: replyPreview
                active: root.event.hasParent || replyPreview.item !== null
                visible: root.event.hasParent
                width: parent.width
                sourceComponent: ParentMessageWidget {
                    name: root.event.parentName
                    styledText: root.event.parentStyledText
                    content: root.event.parentContent
                    isVoice: root.event.parentIsVoice
                    isImage: root.event.parentIsImage
                    onTapped: root.event.replyTapped()
                }
            }

            Loader {
                active: root.event.voiceUrl.length > 0
                visible: active
                width: parent.width
                sourceComponent: VoiceMessage {
                    voices: root.event.voices
                    mine: root.mine
                    url: root.event.voiceUrl
                    durationText: root.event.voiceDuration
                }
            }

            Loader {
                active: root.event.imageUrl.length > 0
                visible: active
                width: parent.width
                sourceComponent: TribeMessageImage {
                    imageUrl: root.event.imageUrl
                    onOpened: viewer.createObject(root).show(root.event.imageUrl)
                }
            }

            TribeMessageText {
                id: messageText
                visible: root.event.content.length > 0
                width: parent.width
                styledText: root.event.styledText
                onMentionTapped: (link) => root.event.mentionTapped(link)
            }

            MessageDateTimeText {
                objectName: "messageTime"
                time: root.event.timeText
            }

            Loader {
                id: reactionChips
                active: root.event.reactions.length > 0 || reactionChips.item !== null
                visible: root.event.reactions.length > 0
                width: parent.width
                sourceComponent: Flow {
                    objectName: "reactions"
                    spacing: 4
                    // Counted, not listed: a row bound to another message with as many
                    // reactions keeps its chips and only binds them to the new reactions.
                    Repeater {
                        model: root.event.reactions.length
                        delegate: Rectangle {
                            required property int index
                            // (A chip past the new count reads none until the count removes it.)
                            readonly property var reaction: root.event.reactions[index] || ({})
                            objectName: "reactionChip" + index
                            readonly property bool own: reaction.own === true
                            width: chip.implicitWidth + 12
                            height: 24
                            radius: 12
                            color: own ? Colours.selectedOption
                                       : Colours.reactionChip
                            Accessible.role: Accessible.Button
                            Accessible.name: chip.text
                            Accessible.onPressAction: root.event.reactionTapped(reaction.emoji)
                            Text {
                                id: chip
                                anchors.centerIn: parent
                                text: parent.reaction.shown + " " + parent.reaction.count
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: Colours.text
                            }
                            // The chip keeps its tap: the bubble's options do not open under it.
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.event.reactionTapped(parent.reaction.emoji)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: viewer
        PictureViewer {}
    }
}
