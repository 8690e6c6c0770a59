import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-books": one category's books, ten at a time, the next page at the end. A
// download started here shows the dialog of the library page beneath it.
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

    CategoryBooksBody {
        anchors.fill: parent
        cubit: page.cubit
        libraryCubit: page.libraryCubit
    }
}
