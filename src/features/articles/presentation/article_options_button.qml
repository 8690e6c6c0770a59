import QtQuick
import Tamsel

// The "more" button of an article card and its menu: add to or remove from favourites, mark
// read or not read. It only says what was chosen; the page's holder acts on it.
Item {
    id: root
    property bool liked: false
    property bool read: false
    signal favouriteChosen(bool liked)
    signal readChosen(bool read)

    objectName: "articleOptionsButton"
    implicitWidth: 32
    implicitHeight: 32

    MoreIconButton {
        anchors.fill: parent
        iconColor: Theme.textTheme.bodyMedium.color
        onTap: menu.opened ? menu.close() : menu.open()
    }

    AnchoredMenu {
        id: menu
        objectName: "articleOptionsMenu"
        modal: false
        PopupAccessibleName { popup: menu; name: qsTr("Article options") }
        contentItem: Column {
            spacing: 4
            CustomMenuButton {
                objectName: "articleFavouriteOption"
                label: root.liked ? qsTr("Remove from Favorites") : qsTr("Add to Favorites")
                onTap: { menu.close(); root.favouriteChosen(!root.liked) }
            }
            CustomMenuButton {
                objectName: "articleReadOption"
                icon: root.read ? "qrc:/assets/icons/circle_close.svg" : "qrc:/assets/icons/circle_check.svg"
                label: root.read ? qsTr("Cancel Complete Reading") : qsTr("Complete Reading")
                onTap: { menu.close(); root.readChosen(!root.read) }
            }
        }
    }
}
