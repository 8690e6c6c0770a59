import QtQuick
import QtQuick.Controls
import Tamsel

// "/library": the tabs "Home" (each category's first books in a row), "Categories" (the grid
// of categories) and one per category (its books). Loaded once while the main layout lives.
Page {
    id: page
    title: qsTr("Library")
    Accessible.name: title

    property var route
    readonly property LibraryCubit cubit: route ? route.holder("libraryCubit") : null
    readonly property int count: cubit ? cubit.count : 0
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed

    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.pageOpened()

    AppLoading {
        objectName: "libraryLoading"
        visible: page.count === 0 && page.loading
    }
    ErrorContainer {
        objectName: "libraryError"
        anchors.centerIn: parent
        visible: page.count === 0 && page.failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "libraryEmpty"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.count === 0 && page.cubit.status === LoadStatus.Loaded
    }

    LibraryBody {
        anchors.fill: parent
        visible: page.count > 0
        cubit: page.cubit
    }
}
