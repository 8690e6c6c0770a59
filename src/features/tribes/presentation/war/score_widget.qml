import QtQuick
import Tamsel

// A star and a bar filled to 60 % with "30/50".
Row {
    spacing: 6
    Image { objectName: "scoreStar"; width: 22; height: 22; source: "qrc:/assets/icons/gold_star.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
    Rectangle {
        width: 90
        height: 22
        radius: 11
        color: Colours.warScoreBackground
        Rectangle {
            width: parent.width * 0.6
            height: parent.height
            radius: 11
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Colours.warScoreTop }
                GradientStop { position: 1; color: Colours.warScoreBottom }
            }
        }
        Text {
            anchors.centerIn: parent
            text: "30/50"
            font: Theme.font(12, 800)
            color: Colours.onAccent
        }
    }
}
