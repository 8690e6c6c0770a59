import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The duel: the two members in white rings, a sword raised over each, the cup between them,
// on the rows picture; each one's score, and the time left.
Item {
    id: root
    // The two members, each with his name.
    property var members: []

    objectName: "competitionScore"
    height: 300
    Image {
        objectName: "duelRows"
        anchors.fill: parent
        source: "qrc:/assets/images/rows_bg.svg"
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.Stretch
    }
    AppLottie {
        objectName: "duelCup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 100
        height: 100
        source: "qrc:/assets/lottie/cup.json"
        loops: LottieAnimation.Infinite
    }
    Repeater {
        model: root.members
        Item {
            id: side
            required property var modelData
            required property int index
            readonly property bool leftSide: (index === 0) !== LayoutMirroring.enabled
            x: leftSide ? 0 : parent.width - width
            y: 60
            width: (parent.width - 80) / 2
            height: 240
            Rectangle {
                objectName: "duelRing" + side.index
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 112
                height: 112
                radius: width / 2
                color: "transparent"
                border.width: 4
                border.color: Colours.warAvatarBorder
            }
            Image {
                objectName: "duelSword" + side.index
                x: side.leftSide ? 0 : parent.width - width
                y: 0
                width: 64
                height: 64
                source: side.leftSide ? "qrc:/assets/images/left_sword.png" : "qrc:/assets/images/right_word.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
            MemberScore {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                name: side.modelData.name
                photo: side.modelData.photo
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126
        spacing: 6
        Image {
            objectName: "duelVersus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            source: "qrc:/assets/icons/versus.png"
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "24h  50m  20s"; font: Theme.font(12, 800); color: Colours.warLoss }
    }
}
