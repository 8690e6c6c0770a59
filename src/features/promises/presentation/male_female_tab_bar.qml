import QtQuick
import Tamsel

// Males and Females, two equal halves in one rounded bar.
Rectangle {
    id: root
    property int selectedIndex: 0
    signal chosen(int index)

    height: 48
    radius: 12
    color: Theme.cardColor
    border.color: Theme.dividerColor
    Row {
        anchors.fill: parent
        anchors.margins: 4
        MaleFemaleTab {
            objectName: "genderTab0"
            width: parent.width / 2
            height: parent.height
            label: qsTr("Males")
            icon: "qrc:/assets/icons/male.svg"
            iconName: "genderTabIcon0"
            selected: root.selectedIndex === 0
            onTap: root.chosen(0)
        }
        MaleFemaleTab {
            objectName: "genderTab1"
            width: parent.width / 2
            height: parent.height
            label: qsTr("Females")
            icon: "qrc:/assets/icons/female.svg"
            iconName: "genderTabIcon1"
            selected: root.selectedIndex === 1
            onTap: root.chosen(1)
        }
    }
}
