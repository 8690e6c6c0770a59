import QtQuick
import QtQuick.Controls
import Tamsel

// Creating a tribe from the directory: the form in a tall sheet.
Drawer {
    id: root
    objectName: "createTribeSheet"
    PopupAccessibleName { popup: root; name: qsTr("Create Your Own Tribe") }
    property CreateTribeCubit cubit

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.9 : 600
    // A modal sheet under another open one swallows the wheel turned over the upper sheet
    // (it takes the turn for one outside itself): it stays modal only while nothing of the
    // form is open above it.
    modal: !form.pickerOpen
    background: Rectangle { color: Colours.tribeBackdrop; radius: 25 }
    onAboutToShow: if (cubit) cubit.startCreating()

    Column {
        anchors.fill: parent
        Rectangle {
            width: parent.width
            height: 64
            radius: 25
            color: Colours.tribeSurface
            Row {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                TribeArrowButton {
                    anchors.verticalCenter: parent.verticalCenter
                    back: true
                    tint: Colours.tribeText
                    name: qsTr("Back")
                    onTapped: root.close()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Create Your Own Tribe")
                    font: Theme.font(16, 700)
                    color: Colours.tribeText
                }
            }
        }
        Flickable {
            objectName: "createTribeFlickable"
            width: parent.width
            height: parent.height - 64
            contentHeight: form.implicitHeight + 32
            clip: true
            Rectangle {
                x: 16
                y: 16
                width: parent.width - 32
                height: form.implicitHeight + 32
                radius: 10
                color: Colours.tribeSurface
                CreateTribeForm {
                    id: form
                    x: 16
                    y: 16
                    width: parent.width - 32
                    cubit: root.cubit
                    onCreated: root.close()
                }
            }
        }
    }
}
