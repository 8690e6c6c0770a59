import QtQuick
import Tamsel

// A book's options: a small white box with the "more" icon, opening the menu that downloads
// the book or marks it read or not read.
Rectangle {
    id: root
    property LibraryCubit cubit
    property int bookId: 0
    property string title
    property int categoryId: 0
    property bool read: false

    objectName: "bookOptionsButton"
    width: 28
    height: 28
    radius: 5
    color: Colours.onAccent
    MoreIconButton {
        anchors.fill: parent
        iconSize: 22
        iconColor: Colours.brandAccent
        accessibleName: qsTr("Book options")
        onTap: menu.opened ? menu.close() : menu.open()
    }

    AnchoredMenu {
        id: menu
        objectName: "bookOptionsMenu"
        PopupAccessibleName { popup: menu; name: qsTr("Book options") }
        contentItem: Column {
            spacing: 4
            CustomMenuButton {
                objectName: "bookDownloadOption"
                icon: "qrc:/assets/icons/download.svg"
                label: qsTr("Download Book")
                onTap: { menu.close(); root.cubit.download(root.title, root.bookId) }
            }
            CustomMenuButton {
                objectName: "bookReadOption"
                icon: root.read ? "qrc:/assets/icons/circle_close.svg" : "qrc:/assets/icons/circle_check.svg"
                label: root.read ? qsTr("Cancel Complete Reading") : qsTr("Complete Reading")
                onTap: { menu.close(); root.cubit.markRead(root.categoryId, root.bookId, !root.read) }
            }
        }
    }
}
