import QtQuick
import Tamsel

// One tribe of the directory: its badge, name, members of capacity and cups, on a card with
// two soft white shadows; a tap opens its details.
Item {
    id: root
    property string tribeId
    property string name
    property string icon
    property string members
    property string capacity
    property string cups
    signal opened(string tribeId)

    implicitHeight: 60
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.opened(root.tribeId)

    CardShadows {
        anchors.fill: card
        source: card
        offset: 2
        blur: 6
        color: Colours.tribeCardShadow
    }
    Rectangle {
        id: card
        objectName: "tribeCard"
        anchors.fill: parent
        radius: 10
        color: Colours.tribeSurface
    }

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
            width: parent.width - 40 - membersPill.width - cupsPill.width - 36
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
        CupsCountWidget {
            id: cupsPill
            objectName: "tribeCupsPill"
            anchors.verticalCenter: parent.verticalCenter
            cups: root.cups
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.opened(root.tribeId)
    }
}
