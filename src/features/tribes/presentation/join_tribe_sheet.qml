import QtQuick
import QtQuick.Controls
import Tamsel

// The join request: the tribe's name, the message to its leader (what the member types is
// kept while the sheet is open) and Send / Cancel.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Join Request") }
    property TribesCubit cubit
    readonly property var tribe: cubit !== null ? cubit.tribe : ({})

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: Math.min(parent ? parent.height : 600, content.implicitHeight + 32 + bottomPadding)
    // Above an on-screen keyboard.
    bottomPadding: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    modal: true
    // Rounded at the top only, as its header is.
    background: Rectangle {
        color: Colours.tribeBackdrop
        radius: 25
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    Column {
        id: content
        width: parent.width
        spacing: 16

        Rectangle {
            width: parent.width
            height: 64
            radius: 25
            color: Colours.tribeSurface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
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
                    text: qsTr("Join Request")
                    font: Theme.font(16, 700)
                    color: Colours.tribeText
                }
            }
        }

        Rectangle {
            x: 16
            width: parent.width - 32
            height: form.implicitHeight + 32
            radius: 10
            color: Colours.tribeSurface
            Column {
                id: form
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16
                Rectangle {
                    width: parent.width
                    height: 44
                    radius: 5
                    gradient: Gradient {
                        GradientStop { position: 0; color: Colours.tribeGradientStart }
                        GradientStop { position: 1; color: Colours.tribeGradientEnd }
                    }
                    Text {
                        objectName: "joinTribeName"
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: root.tribe.name || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.font(16, 800)
                        color: Colours.onAccent
                    }
                }
                AppFormField {
                    objectName: "joinMessageField"
                    width: parent.width
                    title: qsTr("Message")
                    minLines: 4
                    maxLines: 4
                    isOptional: true
                    text: root.cubit !== null ? root.cubit.joinMessage : ""
                    onTextChanged: if (root.cubit && root.cubit.joinMessage !== text) root.cubit.joinMessage = text
                }
                Row {
                    width: parent.width
                    spacing: 16
                    CustomButton {
                        objectName: "sendJoinRequest"
                        width: (parent.width - 16) / 2
                        text: qsTr("Send")
                        isLoading: root.cubit !== null && root.cubit.requesting
                        onTap: if (root.cubit) root.cubit.sendJoinRequest()
                    }
                    CustomButton {
                        objectName: "cancelJoinRequest"
                        width: (parent.width - 16) / 2
                        text: qsTr("Cancel")
                        fillColor: Colours.cancelButton
                        onTap: root.close()
                    }
                }
            }
        }
    }
}
