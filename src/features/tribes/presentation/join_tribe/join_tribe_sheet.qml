import QtQuick
import QtQuick.Controls
import Tamsel

// The join request: the tribe's name, the message to its leader (what the member types is
// kept while the sheet is open) and Send / Cancel.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Join Request") }
    property TribesCubit cubit

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: Math.min(parent ? parent.height : 600, content.implicitHeight + 16 + bottomPadding)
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

        JoinTribeWidget {
            x: 16
            width: parent.width - 32
            cubit: root.cubit
            onCancel: root.close()
        }
    }
}
