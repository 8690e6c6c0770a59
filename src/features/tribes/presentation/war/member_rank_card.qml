import QtQuick
import Tamsel

// One member's line of the war's result: his rank, photo and name, and points.
Rectangle {
    id: root
    property string name
    property string photo
    // The member's place from 0.
    property int position
    signal tapped()

    objectName: "memberRank" + position
    height: 60
    radius: 10
    color: Colours.warCard
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()
    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        MemberRankNumber {
            anchors.verticalCenter: parent.verticalCenter
            position: root.position
        }
        MemberPhotoAndName {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 114
            name: root.name
            photo: root.photo
        }
        MemberPointsWidget {
            anchors.verticalCenter: parent.verticalCenter
            position: root.position
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
