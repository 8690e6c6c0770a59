import QtQuick
import Tamsel

// The viewer's own standing: picture, name, cups and rank.
Rectangle {
    id: root
    property var args: null
    implicitHeight: 76
    radius: 14
    color: Theme.cardColor
    border.color: Theme.dividerColor

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        spacing: 12
        MyRankUserImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 48; height: 48
            picture: root.args ? root.args.picture : ""
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 48 - 60 - 24
            spacing: 4
            Text {
                objectName: "myName"
                width: parent.width
                // At the reading edge beside the picture, whatever the name's script.
                horizontalAlignment: Text.AlignLeft
                text: root.args ? root.args.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(15, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Row {
                anchors.left: parent.left
                spacing: 4
                AppSVGImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/assets/icons/yellow_cup.svg"
                }
                Text {
                    objectName: "myCups"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1 Cup").arg(root.args ? root.args.cups : 0)
                    textFormat: Text.PlainText
                    font: Theme.font(13, 600)
                    color: Colours.championPoints
                }
            }
        }
        // The round rank badge.
        Rectangle {
            objectName: "myRankBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: 60; height: 60; radius: 30
            color: Qt.alpha(Theme.primaryColor, 0.15)
            Column {
                anchors.centerIn: parent
                Text {
                    objectName: "myRank"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.args && root.args.ranking !== "" ? root.args.ranking : "-"
                    textFormat: Text.PlainText
                    font: Theme.font(16, 800)
                    color: Theme.primaryColor
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Rank")
                    textFormat: Text.PlainText
                    font: Theme.font(11, 500)
                    color: Theme.primaryColor
                }
            }
        }
    }
}
