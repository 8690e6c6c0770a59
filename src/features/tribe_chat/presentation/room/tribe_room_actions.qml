import QtQuick
import QtQuick.Controls
import Tamsel

// What a message's options open on the pages that show a room's messages (the room, its pins,
// a member's messages): the pin dialog, the author's actions, the reactions sheet and the
// emoji picker, each over the window.
Item {
    id: root
    property SingleTribeCubit cubit
    property MyTribeCubit myTribe
    property TribePinCubit pins
    property TribeMessageReactionsCubit reactions

    function openPin(messageId, edit) { pinDialog.openFor(messageId, edit) }
    function openMember(userId, firstName, messageId) {
        unfocus()
        memberSheet.openFor(userId, firstName, messageId)
    }
    function openReactions(messageId) { reactionsSheet.openFor(messageId) }
    // Takes the keyboard focus from the send bar: before the member's sheet opens, and as it or
    // the reactions sheet closes, when the window would hand the field its focus back.
    function unfocus() { if (cubit) cubit.unfocus() }
    function openEmojis(messageId, all, atY) { emojiPicker.openFor(messageId, all, atY) }

    TribeMessageReactionsSheet {
        id: reactionsSheet
        parent: Overlay.overlay
        cubit: root.reactions
        onClosed: root.unfocus()
    }
    EmojiPickerOverlay {
        id: emojiPicker
        parent: Overlay.overlay
        cubit: root.cubit
    }
    PinTribeMessageDialog {
        id: pinDialog
        parent: Overlay.overlay
        cubit: root.pins
    }
    TribeMemberActionsSheet {
        id: memberSheet
        parent: Overlay.overlay
        actions: root.myTribe ? root.myTribe.memberActions : null
        onClosed: root.unfocus()
    }
}
