import QtQuick
import Tamsel

// The book's PDF, loaded through the file cache (a book opened once opens again without a
// connection): the load's progress while it loads, the word about opening it once online when
// it cannot be had, else its pages one under the other, each fitted to the width and drawn
// only when shown. The page under the middle of the view is the page reported to the holder.
Item {
    id: root
    property SingleBookCubit cubit

    Text {
        objectName: "singleBookLoading"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.cubit.hasFile && root.cubit.status === LoadStatus.Loading
        text: (root.cubit ? root.cubit.loadPercent : 0) + " %"
        textFormat: Text.PlainText
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 8
        visible: root.cubit !== null && root.cubit.hasFile && root.cubit.status === LoadStatus.Failed
        NoDataAnimationWidget {
            objectName: "singleBookError"
            width: parent.width
            animation: "qrc:/assets/lottie/wifi.json"
            text: root.cubit !== null ? root.cubit.failureText : ""
        }
    }

    ListView {
        id: pages
        objectName: "bookPages"
        anchors.fill: parent
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Loaded
        clip: true
        model: root.cubit && root.cubit.status === LoadStatus.Loaded ? root.cubit.totalPages : 0
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // The page under the middle of the view is the page shown.
        property int shownPage: -1
        function findShownPage() {
            const index = count > 0 ? indexAt(width / 2, contentY + height / 2) : -1
            if (index >= 0 && index !== shownPage) {
                shownPage = index
                if (root.cubit)
                    root.cubit.pageShown(index)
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
            readonly property real aspect: root.cubit ? root.cubit.reader.pageAspect(index) : 1.4
            // Each page fitted to the width: one screen for a page that fits, the page's own
            // height for a taller one.
            width: pages.width
            height: Math.max(pages.height, pageView.height)
            BookPageView {
                id: pageView
                objectName: "bookPage"
                anchors.centerIn: parent
                reader: root.cubit ? root.cubit.reader : null
                pageIndex: pageCell.index
                width: pageCell.width
                height: width * pageCell.aspect
            }
        }
        Connections {
            target: root.cubit
            function onPageRequested(requested) {
                settling.stop()
                pages.positionViewAtIndex(requested, ListView.Beginning)
            }
        }
    }

}
