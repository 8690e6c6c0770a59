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

    component EmojiCell: Rectangle {
        id: cell
        required property var modelData
        readonly property bool selected: cell.modelData.id === root.selectedId
        radius: 8
        color: selected ? Colours.selectedOption : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: modelData.emoji
        Accessible.onPressAction: root.pick(modelData.id)
        Text {
            anchors.centerIn: parent
            text: cell.modelData.shown
            textFormat: Text.PlainText
            font.pixelSize: Math.min(24, Math.round(cell.height * 0.66))
            color: Colours.text
        }
        // A mouse area takes the press and the release: a tap handler lets the release that
        // closes the picker reach the bubble under it, which opened its options.
        MouseArea {
            anchors.fill: parent
            onClicked: root.pick(cell.modelData.id)
        }
    }

    contentItem: Item {
        Row {
            id: shortRow
            objectName: "emojiShortlist"
            visible: !root.expanded
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: root.cubit && !root.expanded ? root.cubit.reactions.reactionEmojis(false) : []
                delegate: EmojiCell { width: root.shortCell; height: root.shortCell }
            }
            Rectangle {
                objectName: "expandEmojis"
                width: root.shortCell
                height: root.shortCell
                radius: width / 2
                color: Colours.brandAccent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("More reactions")
                Accessible.onPressAction: root.expanded = true
                AppSVGImage {
                    anchors.centerIn: parent
                    width: Math.round(parent.width * 0.6)
                    height: width
                    source: "qrc:/assets/icons/add_plus.svg"
                    tint: Colours.onAccent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.expanded = true
                }
            }
        }
        GridView {
            id: grid
            objectName: "emojiGrid"
            visible: root.expanded
            anchors.fill: parent
            clip: true
            cellWidth: Math.floor(width / 6)
            cellHeight: cellWidth
            boundsBehavior: Flickable.StopAtBounds
            model: root.cubit && root.expanded ? root.cubit.reactions.reactionEmojis(true) : []
            delegate: EmojiCell {
                width: grid.cellWidth - 2
                height: grid.cellHeight - 2
            }
        }
    }
}
