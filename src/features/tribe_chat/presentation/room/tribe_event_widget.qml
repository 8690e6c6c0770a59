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
        JoinLeaveTribeMessageWidget {
            joinLeave: root.joinLeave
            text: root.shownText
        }
    }

    Component {
        id: joinRequest
        JoinTribeMessageWidget {
            senderName: root.senderName
            cups: root.senderCups
            days: root.senderDays
            adminMessage: root.adminMessage
            requestId: root.requestId
            canAnswer: root.canAnswerJoin
            answering: root.joinAnswering
            onAnswered: (accept) => root.joinAnswered(accept)
        }
    }

    Component {
        id: bubble
        TribeMessageWidget {
            event: root
        }
    }
}
