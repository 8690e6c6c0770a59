import QtQuick
import Tamsel

// The library's "Home" tab: each category held, its header over a row of its books.
PagedListView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryHomeView"
    namePrefix: "libraryHome"
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    failed: cubit !== null && cubit.status === LoadStatus.Failed
    errorMessage: cubit ? cubit.errorMessage : ""
    topMargin: 16
    bottomMargin: 16
    spacing: 20

    delegate: LibraryCategoryWithBooks {
        width: ListView.view.width
        cubit: root.cubit
    }
}
