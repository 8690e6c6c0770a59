import QtQuick
import Tamsel

// One champion below the podium: rank, picture, name and cups, and the line that parts it
// from the next (none under the last).
Item {
    id: root
    property string ranking
    property string name
    property string picture
    property int cups: 0
    property bool divider: true
    implicitHeight: 60

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10
        Text {
            width: 32
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.ranking
            textFormat: Text.PlainText
            font: Theme.font(14, 800)
            color: Theme.primaryColor
        }
        MyRankUserImage {
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            picture: root.picture
        }
        Text {
            width: parent.width - 32 - 40 - 70 - 30
            anchors.verticalCenter: parent.verticalCenter
            objectName: "championName"
            // At the reading edge beside the picture, whatever the name's script.
            horizontalAlignment: Text.AlignLeft
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(14, 600)
            color: Theme.textTheme.bodyMedium.color
        }
        Item {
            width: 70
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            ChampionCupsWidget {
                anchors.centerIn: parent
                cups: root.cups
            }
        }
    }
    Rectangle {
        objectName: "championDivider"
        visible: root.divider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.dividerColor
    }
}
