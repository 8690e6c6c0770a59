import QtQuick
import Tamsel

// One entry of the room: a join request, a join or leave notice, or a chat message. A row of
// the room's messages: it shows what the row holds, and what a person does on it is a signal
// for the list.
Item {
    id: root
    // A tap on a message (its options), a long press (the emoji picker, above the pressed
    // point `y` in the window), a drag far enough towards the trailing side (answering it), a
    // tap on its reply preview, a reaction chip, the sender's picture or a mention's `link`,
    // and an answer to a join request.
    signal optionsAsked()
    signal emojisAsked(real y)
    signal replySwiped()
    signal replyTapped()
    signal reactionTapped(string emoji)
    signal senderTapped()
    signal mentionTapped(string link)
    signal joinAnswered(bool accept)

    required property string messageId
    required property string content
    required property string shownText
    required property string styledText
    required property string adminMessage
    required property string imageUrl
    required property string voiceUrl
    required property string voiceDuration
    required property string timeText
    // 0 a chat message, 1 a join or leave notice, 2 a join request.
    required property int kind
    required property int joinLeave
    required property string senderName
    required property string senderPicture
    required property var senderPage
    required property bool hasParent
    required property string parentId
    required property string parentName
    required property string parentContent
    required property string parentStyledText
    required property bool parentIsVoice
    required property bool parentIsImage
    required property var reactions
    required property string requestId
    required property string senderCups
    required property string senderDays
    required property bool mine
    // Whether the bubble starts with the sender's name, what a screen reader says of it, and
    // its width with nothing wrapped (-1: the row's whole share), each read as one value.
    required property bool showsName
    required property string spokenText
    required property real bubbleWidth
    // How this room answers the join request: whether the user may and which answer is on
    // its way (1 accepting, 2 rejecting).
    required property bool canAnswerJoin
    required property int joinAnswering
    // Where the list keeps the voice messages played in it, so that a row given back to a
    // voice message finds its player as it was (none: each player keeps its own).
    property VoiceMessages voices: null

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    // The list's padding: 24 on either side of every entry.
    Loader {
        id: loader
        x: 24
        width: parent.width - 48
        sourceComponent: root.kind === 2 ? joinRequest : (root.kind === 1 ? notice : bubble)
    }

    Component {
        id: notice
        Item {
            implicitHeight: noticeBox.height
            Rectangle {
                id: noticeBox
                objectName: "joinLeaveNotice"
                width: parent.width
                height: noticeText.implicitHeight + 16
                radius: 8
                color: root.joinLeave === 1 ? Colours.joinedEvent : (root.joinLeave === 3 ? Colours.leaderChangeEvent : Colours.leftEvent)
                Text {
                    id: noticeText
                    anchors.centerIn: parent
                    width: parent.width - 16
                    text: root.shownText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Colours.textOnLight
                }
            }
        }
    }

    Component {
        id: joinRequest
        Item {
            implicitHeight: requestBox.height
            // A centred box as wide as what it holds (at most the list's width), padding 12.
            Rectangle {
                id: requestBox
                objectName: "joinRequest"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, requestColumn.implicitWidth + 24)
                height: requestColumn.implicitHeight + 24
                radius: 12
                color: Colours.joinedEvent
                Column {
                    id: requestColumn
                    readonly property real room: parent.parent.width - 24
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12
                    // The applicant and their achievements.
                    Row {
                        objectName: "joinRequestApplicant"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, requestColumn.room - achievements.width - parent.spacing)
                            text: root.senderName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.font(14, 700)
                            color: Colours.textOnLight
                        }
                        Row {
                            id: achievements
                            objectName: "joinRequestAchievements"
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            AppSVGImage { objectName: "joinRequestCupsImage"; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/yellow_cup.svg" }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.senderCups.length > 0 ? root.senderCups : "0"
                                textFormat: Text.PlainText
                                font: Theme.font(12, 400)
                                color: Colours.textOnLight
                            }
                            Item { width: 4; height: 1 }
                            AppSVGImage { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/fire.svg"; tint: Colours.fireIcon }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.senderDays.length > 0 ? root.senderDays : "0"
                                textFormat: Text.PlainText
                                font: Theme.font(12, 400)
                                color: Colours.textOnLight
                            }
                        }
                    }
                    Text {
                        id: question
                        objectName: "joinRequestQuestion"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, requestColumn.room)
                        visible: root.canAnswerJoin
                        text: qsTr("Do you accept join request?")
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: Theme.font(13, 400)
                        color: Colours.textOnLight
                    }
                    // The request's text in a white rounded box as wide as the text.
                    Rectangle {
                        objectName: "joinRequestText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(requestText.implicitWidth, requestColumn.room - 16) + 16
                        height: requestText.height + 16
                        radius: 8
                        color: Colours.onAccent
                        Text {
                            id: requestText
                            x: 8
                            y: 8
                            width: parent.width - 16
                            text: root.adminMessage
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Theme.font(13, 400)
                            color: Colours.textOnLight
                        }
                    }
                    Row {
                        objectName: "joinRequestActions"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12
                        visible: root.canAnswerJoin && root.requestId.length > 0
                        CustomButton {
                            objectName: "acceptJoinRequest"
                            implicitWidth: 110
                            implicitHeight: 40
                            text: qsTr("Accept")
                            fillColor: Colours.brandAccent
                            isLoading: root.joinAnswering === 1
                            onTap: root.joinAnswered(true)
                        }
                        CustomButton {
                            objectName: "rejectJoinRequest"
                            implicitWidth: 110
                            implicitHeight: 40
                            text: qsTr("Reject")
                            fillColor: Colours.declineButton
                            isLoading: root.joinAnswering === 2
                            onTap: root.joinAnswered(false)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: bubble
        TribeMessageBubble {
            event: root
        }
    }
}
