import QtQuick
import Qt.labs.lottieqt
import Tamsel

// A small badge of experience points.
Rectangle {
    id: root
    property int points: 0
    width: row.implicitWidth + 20
    height: 32
    radius: 16
    color: Theme.colors.cardBackground
    border.color: Theme.dividerColor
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
            text: root.points + " XP"
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: Colours.brandAccent
        }
    }
}
