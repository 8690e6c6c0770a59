import QtQuick
import Tamsel

// The whole table of emoji, six to a row.
GridView {
    id: grid
    property int selectedId: 0
    signal picked(int emojiId)

    objectName: "emojiGrid"
    clip: true
    cellWidth: Math.floor(width / 6)
    cellHeight: cellWidth
    boundsBehavior: Flickable.StopAtBounds
    delegate: EmojiCell {
        width: grid.cellWidth - 2
        height: grid.cellHeight - 2
        selectedId: grid.selectedId
        onPicked: (emojiId) => grid.picked(emojiId)
    }
}
