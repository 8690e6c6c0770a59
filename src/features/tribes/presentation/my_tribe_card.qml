import QtQuick
import Tamsel

// The user's tribe before a war: its badge and name, ready to fight, with its members.
Rectangle {
    id: root
    property string tribeName

    objectName: "myTribeCard"
    height: 140
    radius: 12
    color: Colours.warCard
    Row {
        anchors.centerIn: parent
        spacing: 16
        TribeImageBadge { anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text { text: root.tribeName; font: Theme.font(16, 800); color: Colours.warText }
            Row {
                spacing: 6
                Image {
                    objectName: "readyCheckMark"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "qrc:/assets/icons/check_mark.png"
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Your Tribe is Ready to War"); font: Theme.font(13, 700); color: Colours.warWin }
            }
            CupsPill { icon: "qrc:/assets/icons/group_png.png"; text: "10/10" }
        }
    }
}
