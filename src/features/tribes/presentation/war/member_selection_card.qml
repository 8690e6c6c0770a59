import QtQuick
import Tamsel

// One member to choose for the war: the photo and the name, on the green accent while chosen.
Rectangle {
    id: root
    property string memberId
    property string name
    property string photo
    property bool chosen: false
    signal flipped()

    radius: 10
    color: chosen ? Colours.warMemberChosen : Colours.warMember
    border.color: Colours.warMemberBorder
    Accessible.role: Accessible.CheckBox
    Accessible.checked: chosen
    Accessible.name: name
    Accessible.onPressAction: root.flipped()

    Column {
        anchors.centerIn: parent
        spacing: 8
        WarAvatar { anchors.horizontalCenter: parent.horizontalCenter; photo: root.photo }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            font: Theme.font(13, 700)
            color: Colours.warText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.flipped()
    }
}
