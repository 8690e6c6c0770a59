import QtQuick
import Tamsel

// A post's hashtags as a wrapping row of chips; a tap on one gives `chosen(tag)`. `card` and
// `at` (where the row lies in the card) place the chips' backgrounds (PostBackdrop).
Flow {
    id: root
    property var hashtags: []
    required property Item card
    property point at: Qt.point(0, 0)
    signal chosen(string tag)

    objectName: "postHashtags"
    spacing: 6
    // By their number, one at least (hidden for a post without hashtags): a card bound to
    // another row with as many hashtags, or with one or none, keeps its chips and only their
    // words change.
    Repeater {
        model: Math.max(root.hashtags.length, 1)
        delegate: Item {
            id: chip
            required property int index
            readonly property string tag: index < root.hashtags.length ? root.hashtags[index] : ""
            visible: index < root.hashtags.length
            height: 26
            width: chipText.implicitWidth + 16
            Accessible.role: Accessible.Button
            Accessible.name: "#" + tag
            Accessible.onPressAction: root.chosen(tag)
            PostBackdrop {
                target: chip
                card: root.card
                at: Qt.point(root.at.x + chip.x, root.at.y + chip.y)
                radius: 13
                color: Theme.colors.primaryTintLight
            }
            Text {
                id: chipText
                anchors.centerIn: parent
                text: "#" + chip.tag
                textFormat: Text.PlainText
                font: Theme.font(12, 500)
                color: Theme.primaryColor
            }
            MouseArea { anchors.fill: parent; onClicked: root.chosen(chip.tag) }
        }
    }
}
