import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-book": the PDF reader. Pages follow each other downwards, one screen each, drawn
// only when shown; the bar below (once past the first page) adds a bookmark and moves
// between pages. Leaving the book keeps the page it was left at.
Page {
    id: page
    property var route
    property var book: ({})
    readonly property SingleBookCubit cubit: route ? route.holder("singleBookCubit") : null
    readonly property BookmarksCubit bookmarksCubit: route ? route.holder("bookmarksCubit") : null

    title: cubit ? cubit.title : ""
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar {
        title: page.title
        bookmarksRoute: "/in-book-bookmarks"
        bookmarksArgument: page.cubit ? page.cubit.bookId : 0
    }

    Component.onCompleted: if (cubit) cubit.open(book)

    NoDataWidget {
        objectName: "singleBookNoFile"
        anchors.centerIn: parent
        visible: page.cubit !== null && !page.cubit.hasFile
    }
    Text {
        objectName: "singleBookLoading"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.hasFile && page.cubit.status === LoadStatus.Loading
        text: (page.cubit ? page.cubit.loadPercent : 0) + " %"
        textFormat: Text.PlainText
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 8
        visible: page.cubit !== null && page.cubit.hasFile && page.cubit.status === LoadStatus.Failed
        NoDataAnimationWidget {
            objectName: "singleBookError"
            width: parent.width
            animation: "qrc:/assets/lottie/wifi.json"
            text: page.cubit !== null ? page.cubit.failureText : ""
        }
    }

    ListView {
        id: pages
        objectName: "bookPages"
        anchors.top: parent.top
        anchors.bottom: controls.visible ? controls.top : parent.bottom
        width: parent.width
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loaded
        clip: true
        model: page.cubit && page.cubit.status === LoadStatus.Loaded ? page.cubit.totalPages : 0
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // The page under the middle of the view is the page shown.
        property int shownPage: -1
        function findShownPage() {
            const index = count > 0 ? indexAt(width / 2, contentY + height / 2) : -1
            if (index >= 0 && index !== shownPage) {
                shownPage = index
                if (page.cubit)
                    page.cubit.pageShown(index)
            }
        }
        onContentYChanged: findShownPage()
        // The bar below coming or going changes the pages' height: the page shown settles again.
        onHeightChanged: {
            findShownPage()
            Qt.callLater(settle)
        }
        onCountChanged: findShownPage()
        // Paging: a flick that ends between two pages settles on the page under the middle; a
        // page taller than the view stops anywhere inside it and settles on its nearer end when
        // the view reaches past it.
        onMovementEnded: settle()
        function settle() {
            forceLayout()
            findShownPage()
            const cell = itemAtIndex(shownPage)
            if (!cell)
                return
            const top = cell.y
            const bottom = cell.y + cell.height
            let target = top
            if (cell.height > height + 0.5) {
                if (contentY >= top && contentY + height <= bottom)
                    return
                target = contentY < top ? top : bottom - height
            }
            if (Math.abs(target - contentY) > 0.5) {
                settling.to = target
                settling.start()
            }
        }
        NumberAnimation { id: settling; target: pages; property: "contentY"; duration: 200; easing.type: Easing.OutCubic }

        delegate: Item {
            id: pageCell
            required property int index
            readonly property real aspect: page.cubit ? page.cubit.reader.pageAspect(index) : 1.4
            // Each page fitted to the width: one screen for a page that fits, the page's own
            // height for a taller one.
            width: pages.width
            height: Math.max(pages.height, pageView.height)
            BookPageView {
                id: pageView
                objectName: "bookPage"
                anchors.centerIn: parent
                reader: page.cubit ? page.cubit.reader : null
                pageIndex: pageCell.index
                width: pageCell.width
                height: width * pageCell.aspect
            }
        }
        Connections {
            target: page.cubit
            function onPageRequested(requested) {
                settling.stop()
                pages.positionViewAtIndex(requested, ListView.Beginning)
            }
        }
    }

    Rectangle {
        id: controls
        objectName: "bookControls"
        anchors.bottom: parent.bottom
        width: parent.width
        // 16 around the row of the bookmark button and the page buttons (48 square each).
        height: 16 + 48 + 16
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loaded && page.cubit.controlsShown
        color: Theme.colors.cardBackground

        CustomButton {
            objectName: "addBookmarkButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            // As wide as its content: the bookmark icon and the label, on a light background.
            horizontalPadding: 8
            verticalPadding: 4
            implicitWidth: 18 + 8 + Math.ceil(bookmarkLabel.advanceWidth) + 16
            implicitHeight: Math.max(18, Math.ceil(bookmarkLabel.height)) + 8
            fillColor: Colours.highlightedRow
            text: qsTr("Add Bookmark")
            child: Component {
                Row {
                    spacing: 8
                    AppSVGImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        source: "qrc:/assets/icons/bookmark.svg"
                        tint: Theme.primaryColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Add Bookmark")
                        textFormat: Text.PlainText
                        font: Theme.font(12, 400)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
            TextMetrics {
                id: bookmarkLabel
                text: qsTr("Add Bookmark")
                font: Theme.font(12, 400)
            }
            onTap: page.bookmarksCubit.addBookmark(page.cubit.bookId, page.cubit.title, page.cubit.fileUrl, page.cubit.currentPage)
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            Item {
                objectName: "previousPage"
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Previous page")
                Accessible.onPressAction: page.cubit.previous()
                DirectionalIcon {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    back: true
                    tint: Theme.iconColor
                }
                MouseArea { anchors.fill: parent; onClicked: page.cubit.previous() }
            }
            // The page count, "/", then the page shown (its index, as the reader reports it).
            Item {
                objectName: "bookPagesText"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: pagesRow.implicitWidth
                implicitHeight: pagesRow.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Jump to page")
                Accessible.onPressAction: jumpDialog.open()
                Row {
                    id: pagesRow
                    Text {
                        objectName: "bookPagesTotal"
                        text: (page.cubit ? page.cubit.totalPages : 0) + "/"
                        textFormat: Text.PlainText
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Text {
                        objectName: "bookPagesCurrent"
                        text: page.cubit ? page.cubit.currentPage : 0
                        textFormat: Text.PlainText
                        font: Theme.textTheme.bodyMedium.font
                        color: Colours.bookPageTurn
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: jumpDialog.open()
                }
            }
            Item {
                objectName: "nextPage"
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Next page")
                Accessible.onPressAction: page.cubit.next()
                DirectionalIcon {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    back: false
                    tint: Colours.bookPageTurn
                }
                MouseArea { anchors.fill: parent; onClicked: page.cubit.next() }
            }
        }
    }

    GoToPageDialog {
        id: jumpDialog
        cubit: page.cubit
    }
}
