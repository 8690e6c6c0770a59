import QtQuick
import Tamsel

// The reaction chips under a message: one per reaction with its emoji and count, the
// user's own tinted.
Flow {
    id: root
    // The message's reactions: each with its emoji, how it is shown, its count and whether
    // it is the user's own.
    property var reactions: []
    // A tap on a chip, with the chip's emoji.
    signal reactionTapped(string emoji)

    objectName: "reactions"
    spacing: 4
    // Counted, not listed: a row bound to another message with as many
    // reactions keeps its chips and only binds them to the new reactions.
    Repeater {
        model: root.reactions.length
        delegate: Rectangle {
            required property int index
            // (A chip past the new count reads none until the count removes it.)
            readonly property var reaction: root.reactions[index] || ({})
            objectName: "reactionChip" + index
            readonly property bool own: reaction.own === true
            width: chip.implicitWidth + 12
            height: 24
            radius: 12
            color: own ? Colours.selectedOption
                       : Colours.reactionChip
            Accessible.role: Accessible.Button
            Accessible.name: chip.text
            Accessible.onPressAction: root.reactionTapped(reaction.emoji)
            Text {
                id: chip
                anchors.centerIn: parent
                text: parent.reaction.shown + " " + parent.reaction.count
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Colours.text
            }
            // The chip keeps its tap: the bubble's options do not open under it.
            MouseArea {
                anchors.fill: parent
                onClicked: root.reactionTapped(parent.reaction.emoji)
            }
        }
    }
}
