import QtQuick
import Tamsel

// The scoreboard picture with the two tribes on it: each one's badge in the round frame at
// its end and its name (in yellow) on the band under it, the user's tribe at the reading edge.
Image {
    id: root
    property string leftName
    property string rightName
    height: width * 140 / 328
    source: "qrc:/assets/images/battle_score.png"
    fillMode: Image.Stretch
    mipmap: true
    // The user's camp (teal) at the reading edge.
    mirror: LayoutMirroring.enabled

    Repeater {
        model: [root.leftName, root.rightName]
        Item {
            required property string modelData
            required property int index
            readonly property bool leftEnd: (index === 0) !== LayoutMirroring.enabled
            // The picture's frame and band of this end (in the picture's 328 × 140).
            x: ((leftEnd ? 78 : 250) - 60) / 328 * root.width
            width: 120 / 328 * root.width
            height: root.height
            TribeImageBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 54 / 140 * root.height - height / 2
                size: 0.32 * root.height
            }
            Text {
                objectName: "scoreboardName" + index
                y: 98 / 140 * root.height
                width: parent.width
                height: 24 / 140 * root.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: modelData
                font: Theme.font(12, 800)
                color: Colours.warHighlight
            }
        }
    }
}
