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

        JoinTribeSheetHeader {
            width: parent.width
            onBack: root.close()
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
                JoinTribeNameWidget {
                    width: parent.width
                    name: root.tribe.name || ""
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
                JoinTribeActions {
                    width: parent.width
                    sending: root.cubit !== null && root.cubit.requesting
                    onSend: if (root.cubit) root.cubit.sendJoinRequest()
                    onCancel: root.close()
                }
            }
        }
    }
}
