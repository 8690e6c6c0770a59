import QtQuick
import Qt.labs.lottieqt
import Qt5Compat.GraphicalEffects
import Tamsel

// A small badge of experience points, with the card shadow.
Item {
    id: root
    property int points: 0
    width: box.width
    height: box.height

    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        transparentBorder: true
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        width: row.implicitWidth + 20
        height: 32
        radius: 16
        color: Theme.colors.cardBackground
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 4
            AppLottie {
                objectName: "pointsFire"
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                source: "qrc:/assets/lottie/fire.json"
                loops: LottieAnimation.Infinite
            }
            Text {
                objectName: "pointsValue"
                anchors.verticalCenter: parent.verticalCenter
                text: root.points
                textFormat: Text.PlainText
                font: Theme.font(14, 700)
                color: Colours.brandAccent
            }
        }
    }
}
