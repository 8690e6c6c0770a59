import QtQuick
import QtQuick.Controls
import Tamsel

// A chat message: others' messages start with the sender's picture and, unless the sender
// also wrote the message before, the sender's name; then the reply preview, the voice note,
// the picture, the text with its mentions, the time and the reaction chips. A tap opens the
// message's options.
Item {
    id: root
    property SingleTribeCubit cubit
    property var roomActions: null
    property var event
    readonly property bool mine: event.mine

    implicitHeight: Math.max(bubble.height, picture.visible ? picture.height : 0) + 2
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    CachedImage {
        id: picture
        objectName: "senderPicture"
        visible: !root.mine
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.bottom: bubble.bottom
        width: 32
        height: 32
        circle: true
        imageUrl: root.event.senderPicture
    }

    Rectangle {
        id: bubble
        objectName: "messageBubble"
        readonly property real maxWidth: root.width * 0.75
        anchors.left: root.mine ? undefined : picture.right
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: 8
        anchors.rightMargin: 12
        // Media take the whole width; text only what it needs.
        readonly property bool hasMedia: root.event.imageUrl.length > 0 || root.event.voiceUrl.length > 0 || root.event.hasParent
        width: hasMedia ? maxWidth : Math.min(maxWidth, Math.max(messageText.naturalWidth, nameMetrics.advanceWidth + 4,
                                                               reactionsFlow.chipsWidth, 60) + 20)

        // The sender's name on one line (measured apart from the laid-out text, whose width
        // follows the bubble's).
        TextMetrics {
            id: nameMetrics
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            text: !root.mine && !root.event.isRelatedToPrev ? root.event.senderName : ""
        }
        height: column.implicitHeight + 16
        radius: 12
        color: root.mine ? (Theme.darkMode ? "#272A2B" : "#F2FFF4") : (Theme.darkMode ? "#222E3A" : "white")
        Accessible.role: Accessible.Button
        Accessible.name: (root.mine ? "" : root.event.senderName + ": ") + root.event.content
        Accessible.onPressAction: options.open()

        TapHandler { onTapped: options.open() }

        Column {
            id: column
            x: 10
            y: 8
            width: bubble.width - 20
            spacing: 4

            Text {
                id: senderName
                objectName: "senderName"
                visible: !root.mine && !root.event.isRelatedToPrev
                width: parent.width
                text: root.event.senderName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Bold
                color: "#0088FF"
            }

            Rectangle {
                objectName: "replyPreview"
                visible: root.event.hasParent
                width: parent.width
                height: visible ? replyColumn.implicitHeight + 8 : 0
                radius: 6
                color: Theme.darkMode ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.05)
                Column {
                    id: replyColumn
                    x: 6
                    y: 4
                    width: parent.width - 12
                    Text {
                        width: parent.width
                        text: root.event.parentName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Theme.primaryColor
                    }
                    Text {
                        width: parent.width
                        text: root.event.parentIsVoice ? L.t("Voice Message", "رسالة صوتية")
                              : (root.event.parentIsImage ? L.t("Image", "صورة") : root.event.parentContent)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: Theme.darkMode ? "#C8C8C8" : "#555555"
                    }
                }
            }

            VoiceMessagePlayer {
                visible: root.event.voiceUrl.length > 0
                width: parent.width
                url: root.event.voiceUrl
                durationText: root.event.voiceDuration
            }

            CachedImage {
                objectName: "messageImage"
                visible: root.event.imageUrl.length > 0
                width: parent.width
                height: visible ? width * 0.75 : 0
                borderRadius: 8
                imageUrl: visible ? root.event.imageUrl : ""
            }

            MessageText {
                id: messageText
                visible: root.event.content.length > 0
                width: parent.width
                cubit: root.cubit
                content: root.event.content
            }

            Text {
                objectName: "messageTime"
                text: root.event.timeText
                font.pixelSize: 10
                color: "grey"
            }

            Flow {
                id: reactionsFlow
                readonly property real chipsWidth: root.event.reactions.length * 52
                objectName: "reactions"
                visible: root.event.reactions.length > 0
                width: parent.width
                spacing: 4
                Repeater {
                    model: root.event.reactions
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool own: root.cubit !== null && root.cubit.isMyReaction(root.event.messageId, modelData.emoji)
                        width: chip.implicitWidth + 12
                        height: 24
                        radius: 12
                        color: own ? Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.3)
                                   : (Theme.darkMode ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.06))
                        Accessible.role: Accessible.Button
                        Accessible.name: chip.text
                        Accessible.onPressAction: root.cubit.react(root.event.messageId, modelData.emoji)
                        Text {
                            id: chip
                            anchors.centerIn: parent
                            text: parent.modelData.emoji + " " + parent.modelData.count
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: Theme.darkMode ? "white" : "black"
                        }
                        TapHandler { onTapped: root.cubit.react(root.event.messageId, parent.modelData.emoji) }
                    }
                }
            }
        }
    }

    // The options menu is made the first time it is asked for: a room holds thousands of
    // bubbles.
    Loader {
        id: options
        active: false
        sourceComponent: Component {
            MessageOptionsMenu {
                cubit: root.cubit
                messageId: root.event.messageId
                roomActions: root.roomActions
            }
        }
        function open() {
            active = true
            item.open()
        }
    }
}
