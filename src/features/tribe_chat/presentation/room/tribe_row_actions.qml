import QtQuick
import Tamsel

// What a person does on a row of the room's lists (the room, the pins, a member's messages),
// asked of the room: each list hands its rows' signals (TribeEventWidget) here. The options
// menu is made the first time it is asked for, and opens over the tapped row; `roomActions`
// (the room page's pin dialog, member sheet, reactions sheet and emoji picker) is null on the
// pages that have none.
Item {
    id: root
    property SingleTribeCubit cubit
    property var roomActions: null

    function options(row) {
        menu.active = true
        menu.item.openFor(row.messageId, row)
    }
    function emojis(row, y) {
        if (root.roomActions)
            root.roomActions.openEmojis(row.messageId, false, y)
    }
    function swiped(row) {
        if (root.cubit)
            root.cubit.selectMessage(row.messageId)
    }
    function replyTapped(row) {
        if (root.cubit)
            root.cubit.scrollToMessage(row.parentId)
    }
    function react(row, emoji) {
        if (root.cubit)
            root.cubit.reactions.react(row.messageId, emoji)
    }
    function openSender(row) {
        Context.pushNamed("/tribeUserMessages", row.senderPage)
    }
    // A mention opens the member's messages.
    function openMention(link) {
        const args = root.cubit ? root.cubit.memberPageArgs(link) : ({})
        if (args.userName !== undefined)
            Context.pushNamed("/tribeUserMessages", args)
    }
    function answerJoin(row, accept) {
        if (root.cubit)
            root.cubit.joinRequests.answer(row.requestId, accept)
    }

    Loader {
        id: menu
        active: false
        sourceComponent: Component {
            MessageOptionsMenu {
                cubit: root.cubit
                roomActions: root.roomActions
            }
        }
    }
}
