import QtQuick
import Tamsel

// The picker's card: the shortlist, or once expanded the whole table.
Item {
    id: root
    property SingleTribeCubit cubit: null
    property bool expanded: false
    property int selectedId: 0
    property real shortCell: 0
    signal picked(int emojiId)
    signal expandAsked()

    ShortlistEmojis {
        visible: !root.expanded
        anchors.verticalCenter: parent.verticalCenter
        emojis: root.cubit && !root.expanded ? root.cubit.reactions.reactionEmojis(false) : []
        selectedId: root.selectedId
        cellSize: root.shortCell
        onPicked: (emojiId) => root.picked(emojiId)
        onExpandAsked: root.expandAsked()
    }
    EmojisGrid {
        visible: root.expanded
        anchors.fill: parent
        model: root.cubit && root.expanded ? root.cubit.reactions.reactionEmojis(true) : []
        selectedId: root.selectedId
        onPicked: (emojiId) => root.picked(emojiId)
    }
}
