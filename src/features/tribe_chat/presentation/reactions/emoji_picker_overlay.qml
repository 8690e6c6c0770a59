import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// Picks a reaction for a message: the shortlist and a button that opens the whole table of
// emoji in six columns. The user's present reaction is highlighted; picking it again takes it
// back (the holder decides).
Popup {
    id: root
    objectName: "tribeEmojiPicker"
    PopupAccessibleName { popup: root; name: qsTr("Reactions") }
    property SingleTribeCubit cubit: null
    property string messageId
    property bool expanded: false
    property int selectedId: 0

    // Over a transparent layer: a tap beside the card closes it.
    modal: true
    dim: false
    padding: expanded ? 8 : 4
    readonly property real fullWidth: parent ? parent.width * 0.8 : 288
    // Collapsed: a card of 300 by 50 design units, the shortlist and its expand button.
    width: expanded ? fullWidth : ScreenUtil.w(300)
    height: expanded ? (parent ? parent.height * 0.4 : 280) : ScreenUtil.h(50)
    readonly property real shortCell: Math.min(availableHeight, (ScreenUtil.w(300) - 8 - 7 * 2) / 8)
    x: parent ? (parent.width - width) / 2 : 0
    // 10 design units above the long-pressed point when there is one, else centred; never above
    // the window's top, and moved up to end at its bottom when it would reach below it (a
    // desktop window has no system bars over it: both insets are 0).
    property real pressY: -1
    y: !parent ? 0 : pressY < 0 ? (parent.height - height) / 2 : placedAt(pressY)
    function placedAt(pointY) {
        const top = Math.max(0, pointY - height - ScreenUtil.h(10))
        return top + height > parent.height ? parent.height - height : top
    }
    // A raised card.
    background: Item {
        DropShadow {
            anchors.fill: card
            source: card
            verticalOffset: 2
            radius: 8
            samples: 17
            color: Colours.roomHeaderShadow
        }
        Rectangle {
            id: card
            anchors.fill: parent
            color: Colours.roomSheet
            radius: 12
        }
    }
    Behavior on width { NumberAnimation { duration: 300 } }
    Behavior on height { NumberAnimation { duration: 300 } }

    // Opens for a message: its shortlist, or (`all`) the whole table at once.
    function openFor(messageId, all, atY) {
        root.messageId = messageId
        pressY = atY === undefined ? -1 : atY
        selectedId = cubit ? cubit.reactions.selectedEmojiId(messageId) : 0
        expanded = all
        open()
    }
    function pick(emojiId) {
        close()
        cubit.reactions.pickEmoji(messageId, emojiId)
    }

    contentItem: EmojiPickerContent {
        cubit: root.cubit
        expanded: root.expanded
        selectedId: root.selectedId
        shortCell: root.shortCell
        onPicked: (emojiId) => root.pick(emojiId)
        onExpandAsked: root.expanded = true
    }
}
