import QtQuick
import Tamsel

// The reader's bar, once past the first page: "Add Bookmark" and the page controls at its two
// ends, 16 around them.
Rectangle {
    id: root
    property SingleBookCubit cubit
    property BookmarksCubit bookmarksCubit

    objectName: "bookControls"
    // 16 around the row of the bookmark button and the page buttons (48 square each).
    height: 16 + 48 + 16
    visible: root.cubit !== null && root.cubit.status === LoadStatus.Loaded && root.cubit.controlsShown
    color: Theme.colors.cardBackground

    AddBookmarkButton {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
        bookmarksCubit: root.bookmarksCubit
    }
    BookPagesWidget {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
    }
}
