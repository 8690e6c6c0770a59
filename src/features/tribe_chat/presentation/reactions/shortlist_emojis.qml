import QtQuick
import Tamsel

// The picker's shortlist of emoji, then the button that opens the whole table.
Row {
    id: root
    property var emojis: []
    property int selectedId: 0
    property real cellSize: 0
    signal picked(int emojiId)
    signal expandAsked()

    objectName: "emojiShortlist"
    spacing: 2
    Repeater {
        model: root.emojis
        delegate: EmojiCell {
            width: root.cellSize
            height: root.cellSize
            selectedId: root.selectedId
            onPicked: (emojiId) => root.picked(emojiId)
        }
    }
    Rectangle {
        objectName: "expandEmojis"
        width: root.cellSize
        height: root.cellSize
        radius: width / 2
        color: Colours.brandAccent
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("More reactions")
        Accessible.onPressAction: root.expandAsked()
        AppSVGImage {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.6)
            height: width
            source: "qrc:/assets/icons/add_plus.svg"
            tint: Colours.onAccent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.expandAsked()
        }
    }
}
