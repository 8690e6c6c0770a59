import QtQuick
import Tamsel

// The library pages' bar: back, the title and the bookmark button that opens the
// bookmarks (`bookmarksRoute`, with `bookmarksArgument`).
SidePageAppBar {
    id: root
    property string bookmarksRoute: "/in-library-bookmarks"
    property var bookmarksArgument: undefined

    Item {
        objectName: "bookmarksAction"
        anchors.right: parent.right
        width: 48
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Bookmarks")
        Accessible.onPressAction: Context.pushNamed(root.bookmarksRoute, root.bookmarksArgument)
        AppSVGImage {
            anchors.centerIn: parent
            width: 22
            height: 22
            source: "qrc:/assets/icons/bookmark.svg"
            tint: Theme.appBarForeground
        }
        MouseArea { anchors.fill: parent; onClicked: Context.pushNamed(root.bookmarksRoute, root.bookmarksArgument) }
    }
}
