import QtQuick
import Tamsel

// One podium place: the member's picture on the spiral ground with the place's medal, the
// name ("متحدي" for a member without one) and the cups.
Column {
    id: root
    property var user: ({})
    property int place: 1 // 1, 2 or 3
    width: 100
    spacing: 4

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.place === 1 ? 100 : 84
        height: width
        Image {
            anchors.fill: parent
            source: "qrc:/assets/images/spiral_background.svg"
            sourceSize: Qt.size(width * 2, height * 2)
        }
        MyRankUserImage {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            picture: root.user.picture !== undefined ? root.user.picture : ""
        }
        Image {
            objectName: "placeMedal"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 30
            height: 30
            source: ["qrc:/assets/images/medal_first.svg", "qrc:/assets/images/medal_second.svg",
                     "qrc:/assets/images/medal_third.svg"][root.place - 1]
            sourceSize: Qt.size(60, 60)
        }
    }
    Text {
        objectName: "topRankedName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.user.name ? root.user.name : "متحدي"
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(12, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    TopRankedCups {
        anchors.horizontalCenter: parent.horizontalCenter
        cups: root.user.cups !== undefined ? root.user.cups : 0
    }
}
