import QtQuick
import QtQuick.Controls
import Tamsel

// An administrator's "more" icon on a promise, with its anchored menu: Pin, or Unpin when
// the promise is pinned.
Item {
    id: root
    property bool pinned: false
    signal pinChosen()

    implicitWidth: 28
    implicitHeight: 28

    MoreIconButton {
        objectName: "promiseOptions"
        anchors.fill: parent
        size: 28
        onTap: menu.opened ? menu.close() : menu.open()
    }

    AnchoredMenu {
        id: menu
        objectName: "promiseOptionsMenu"
        PopupAccessibleName { popup: menu; name: qsTr("More options") }
        contentItem: Column {
            CustomMenuButton {
                objectName: "pinButton"
                icon: "qrc:/assets/icons/pin_post.svg"
                label: root.pinned ? qsTr("Unpin") : qsTr("Pin")
                onTap: { menu.close(); root.pinChosen() }
            }
        }
    }
}
