import QtQuick
import QtQuick.Controls
import Tamsel

// The "more" icon of one of the member's own tasks, with its anchored menu: Edit and Delete.
Item {
    id: root
    signal editChosen()
    signal deleteChosen()

    implicitWidth: 28
    implicitHeight: 28

    MoreIconButton {
        objectName: "challengeOptions"
        anchors.fill: parent
        size: 28
        onTap: menu.opened ? menu.close() : menu.open()
    }

    AnchoredMenu {
        id: menu
        objectName: "challengeOptionsMenu"
        PopupAccessibleName { popup: menu; name: qsTr("More options") }
        contentItem: Column {
            spacing: 4
            CustomMenuButton {
                objectName: "editTask"
                icon: "qrc:/assets/icons/edit_outlined.svg"
                label: qsTr("Edit")
                onTap: { menu.close(); root.editChosen() }
            }
            CustomMenuButton {
                objectName: "deleteTask"
                icon: "qrc:/assets/icons/delete_outline.svg"
                label: qsTr("Delete")
                onTap: { menu.close(); root.deleteChosen() }
            }
        }
    }
}
