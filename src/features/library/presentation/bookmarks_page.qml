import QtQuick
import QtQuick.Controls
import Tamsel

// "/in-library-bookmarks" and "/in-book-bookmarks": the saved pages (of every book, or of the
// open book). A bookmark opens its book at the page, or, from the reader, jumps to it.
Page {
    id: root
    title: qsTr("Bookmarks")
    Accessible.name: title

    property var route
    property int bookId: -1
    property bool fromBook: false
    readonly property BookmarksCubit cubit: route ? route.holder("bookmarksCubit") : null
    readonly property int count: cubit ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: root.title }

    Component.onCompleted: if (cubit) cubit.load(bookId)

    AppLoading {
        objectName: "bookmarksLoading"
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "bookmarksError"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "bookmarksEmpty"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.count === 0 && root.cubit.status === LoadStatus.Loaded
    }
    ListView {
        objectName: "bookmarksList"
        anchors.fill: parent
        visible: root.count > 0
        clip: true
        topMargin: 16
        bottomMargin: 16
        spacing: 10
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.cubit ? root.cubit.bookmarks : null

        delegate: Rectangle {
            id: tile
            required property int index
            required property int bookmarkId
            required property string title
            required property int page
            x: 16
            width: ListView.view.width - 32
            height: 72
            radius: 16
            color: Theme.colors.cardBackground

            Accessible.role: Accessible.Button
            Accessible.name: title
            Accessible.description: pageText.text
            Accessible.onPressAction: tile.choose()
            // The list closes first; then the reader jumps, or the book opens.
            function choose() {
                const row = tile.index
                const cubit = root.cubit
                const fromBook = root.fromBook
                Context.popRoute()
                cubit.choose(row, fromBook)
            }
            MouseArea { anchors.fill: parent; onClicked: tile.choose() }

            // The list tile has no padding of its own: the circle starts at its edge, with 12
            // after it and the tile's 16 before the title.
            Rectangle {
                id: lead
                objectName: "bookmarkLeadingIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 24 + 2 * 12
                height: width
                radius: width / 2
                color: Colours.highlightedRow
                AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/bookmark.svg"; tint: Theme.primaryColor }
            }
            Column {
                anchors.left: lead.right
                anchors.leftMargin: 12 + 16
                anchors.right: trash.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "bookmarkTitle"
                    width: parent.width
                    text: tile.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    id: pageText
                    objectName: "bookmarkSubtitle"
                    width: parent.width
                    text: qsTr("Page Number") + " : " + tile.page
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.textTheme.bodySmall.color
                }
            }
            Item {
                id: trash
                objectName: "deleteBookmarkButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Delete")
                Accessible.onPressAction: root.cubit.remove(tile.bookmarkId)
                AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/trash.svg" }
                MouseArea { anchors.fill: parent; onClicked: root.cubit.remove(tile.bookmarkId) }
            }
        }
    }
}
