import QtQuick
import Tamsel

// One bookmark as a rounded tile: its mark, the book's title, the page and the trash button.
// A tap closes the list first; then the reader jumps to the page (`fromBook`), or the book
// opens at it.
Rectangle {
    id: tile
    property BookmarksCubit cubit
    property bool fromBook: false
    required property int index
    required property int bookmarkId
    required property string title
    required property int page

    height: 72
    radius: 16
    color: Theme.colors.cardBackground

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle.text
    Accessible.onPressAction: tile.choose()
    function choose() {
        const row = tile.index
        const cubit = tile.cubit
        const fromBook = tile.fromBook
        Context.popRoute()
        cubit.choose(row, fromBook)
    }
    MouseArea { anchors.fill: parent; onClicked: tile.choose() }

    // The list tile has no padding of its own: the circle starts at its edge, with 12 after it
    // and the tile's 16 before the title.
    BookmarkLeadingIcon {
        id: lead
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: lead.right
        anchors.leftMargin: 12 + 16
        anchors.right: trash.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        BookmarkTitle {
            width: parent.width
            text: tile.title
        }
        BookmarkSubtitle {
            id: subtitle
            width: parent.width
            page: tile.page
        }
    }
    DeleteBookmarkButton {
        id: trash
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cubit: tile.cubit
        bookmarkId: tile.bookmarkId
    }
}
