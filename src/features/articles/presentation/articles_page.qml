import QtQuick
import QtQuick.Controls
import Tamsel

// "/articles": the tabs "Home" (each category with its first articles), "Playlists" (the
// grid of categories with the sort control) and one tab per category (its articles, twenty
// at a time). The categories stay loaded while the main layout lives.
Page {
    id: page
    title: qsTr("Articles")
    Accessible.name: title

    property var route
    readonly property ArticlesCubit cubit: route ? route.holder("articlesCubit") : null
    readonly property CategoryArticlesCubit categoryCubit: route ? route.holder("categoryArticlesCubit") : null
    readonly property int count: cubit ? cubit.count : 0
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed
    // A load that brought no category says so as a failure would.
    readonly property bool empty: cubit !== null && cubit.status === LoadStatus.Loaded

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.pageOpened()
    // Ends the categories' pages as the page goes: the next visit pages them from scratch.
    ArticlesPageState { cubit: page.categoryCubit }

    AppLoading {
        objectName: "articlesLoading"
        visible: page.count === 0 && !page.failed && !page.empty
    }
    ErrorContainer {
        objectName: "articlesError"
        anchors.centerIn: parent
        visible: page.count === 0 && (page.failed || page.empty)
        message: !page.cubit ? "" : page.failed ? page.cubit.errorMessage : page.cubit.offlineMessage
    }

    OfflineArticlesBody {
        anchors.fill: parent
        visible: page.count > 0
        cubit: page.cubit
        categoryCubit: page.categoryCubit
    }
}
