import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-books": one category's books, ten at a time, the next page at the end.
Page {
    id: page
    title: qsTr("Library")
    Accessible.name: title

    property var route
    property int categoryId: 0
    readonly property LibraryCubit libraryCubit: route ? route.holder("libraryCubit") : null
    readonly property CategoryBooksCubit cubit: route ? route.holder("categoryBooksCubit") : null
    readonly property int count: cubit ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.open(categoryId)

    PagedGridView {
        anchors.fill: parent
        namePrefix: "categoryBooks"
        model: page.cubit ? page.cubit.books : null
        count: page.count
        loading: page.cubit !== null && page.cubit.status === LoadStatus.Loading
        topMargin: 16
        bottomMargin: 16
        sideMargin: 16
        cellRatio: 1 / 0.8
        delegate: BookCell { cubit: page.libraryCubit }
    }
    DownloadProgressDialog { cubit: page.libraryCubit }
}
