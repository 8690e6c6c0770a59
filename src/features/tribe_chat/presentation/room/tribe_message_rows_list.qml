import QtQuick
import Tamsel

// A list of the room's messages outside the room, each drawn as the room draws it and
// answering its taps as the room does.
ListView {
    id: list
    // What a row's taps open: the room's own answers.
    property TribeRowActions rowActions

    spacing: 8
    clip: true
    // The voice messages played here keep their players while scrolled away.
    VoiceMessages { id: listVoices }
    delegate: TribeEventWidget {
        id: row
        width: list.width
        voices: listVoices
        onOptionsAsked: list.rowActions.options(row)
        onEmojisAsked: (y) => list.rowActions.emojis(row, y)
        onReplySwiped: list.rowActions.swiped(row)
        onReplyTapped: list.rowActions.replyTapped(row)
        onReactionTapped: (emoji) => list.rowActions.react(row, emoji)
        onSenderTapped: list.rowActions.openSender(row)
        onMentionTapped: (link) => list.rowActions.openMention(link)
        onJoinAnswered: (accept) => list.rowActions.answerJoin(row, accept)
    }
}
