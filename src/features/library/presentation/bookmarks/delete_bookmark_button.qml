import QtQuick
import Tamsel

// The trash button of a bookmark: it leaves the list at once.
Item {
    id: root
    property BookmarksCubit cubit
    property int bookmarkId: 0

    objectName: "deleteBookmarkButton"
    width: 48
    height: 48
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Delete")
    Accessible.onPressAction: root.cubit.remove(root.bookmarkId)
    AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/trash.svg" }
    MouseArea { anchors.fill: parent; onClicked: root.cubit.remove(root.bookmarkId) }
}
