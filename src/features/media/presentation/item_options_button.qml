import QtQuick
import Tamsel

// The overflow button of a session or video row: a menu with the favourite entry and the
// watched entry, each worded for the item's current flag.
Item {
    id: root
    property bool liked: false
    property bool watched: false
    signal likeChosen()
    signal watchedChosen()

    width: 40
    height: 40
    // The button takes the press for itself: the row around it (which opens the item on a
    // tap) never hears it.
    MoreIconButton {
        objectName: "optionsButtonArea"
        anchors.fill: parent
        iconSize: 22
        accessibleName: qsTr("Options")
        onTap: menu.opened ? menu.close() : menu.open()
    }

    AnchoredMenu {
        id: menu
        objectName: "optionsMenu"
        PopupAccessibleName { popup: menu; name: qsTr("Options") }
        contentItem: Column {
            spacing: 6
            CustomMenuButton {
                objectName: "favouriteEntry"
                icon: root.liked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
                iconColor: Colours.favouriteHeart
                label: root.liked ? qsTr("Remove from Favorites") : qsTr("Add to Favorites")
                onTap: { menu.close(); root.likeChosen() }
            }
            CustomMenuButton {
                objectName: "watchedEntry"
                icon: root.watched ? "qrc:/assets/icons/circle_close.svg" : "qrc:/assets/icons/circle_check.svg"
                label: root.watched ? qsTr("Cancel Complete Watching") : qsTr("Complete Watching")
                onTap: { menu.close(); root.watchedChosen() }
            }
        }
    }
}
