import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-books": one category's books, ten at a time, the next page at the end.
Page {
    id: page
    title: L.t("Library", "المكتبة")
    Accessible.name: title

    property var route
    property int categoryId: 0
    readonly property LibraryCubit libraryCubit: route ? route.holder("libraryCubit") : null
    readonly property CategoryBooksCubit cubit: route ? route.holder("categoryBooksCubit") : null
    readonly property int count: cubit ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.open(categoryId)

    AppLoading {
        objectName: "categoryBooksLoading"
        visible: page.count === 0 && page.cubit !== null && page.cubit.status === LoadStatus.Loading
    }
    NoDataWidget {
        objectName: "categoryBooksEmpty"
        anchors.centerIn: parent
        visible: page.count === 0 && page.cubit !== null && page.cubit.status !== LoadStatus.Loading
    }
    BooksGrid {
        id: grid
        anchors.fill: parent
        visible: page.count > 0
        cubit: page.libraryCubit
        model: page.cubit ? page.cubit.books : null
        footer: Item {
            width: grid.width - 32
            height: 48
            AppLoading { visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading }
        }
        function report() {
            if (visible && page.cubit)
                page.cubit.scroll(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)
        }
        onContentYChanged: if (!dragging) report()
        onMovementEnded: report()
        onContentHeightChanged: report()
    }
    DownloadProgressDialog { cubit: page.libraryCubit }
}
