import QtQuick
import Tamsel

// One tribe of the directory: its badge, name, members of capacity and cups; a tap opens
// its details.
Rectangle {
    id: root
    property string tribeId
    property string name
    property string icon
    property string members
    property string capacity
    property string cups
    signal opened(string tribeId)

    implicitHeight: 60
    radius: 10
    color: Colours.tribeSurface
    border.color: Colours.tribeCardBorder
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.opened(root.tribeId)

    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        CachedImage {
            width: 40
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            imageUrl: root.icon
            borderRadius: 6
            fit: Image.PreserveAspectFit
        }
        Text {
            width: parent.width - 52 - membersPill.width - cupsPill.width - 36
            anchors.verticalCenter: parent.verticalCenter
            text: root.name.length > 0 ? root.name : " "
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.font(15, 700)
            color: Colours.tribeText
        }
        CupsPill {
            id: membersPill
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/assets/icons/group_png.png"
            text: root.members + "/" + root.capacity
        }
        CupsPill {
            id: cupsPill
            objectName: "tribeCupsPill"
            anchors.verticalCenter: parent.verticalCenter
            stacked: true
            text: root.cups
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.opened(root.tribeId)
    }
}
