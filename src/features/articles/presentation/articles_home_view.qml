import QtQuick
import Tamsel

// The "Home" tab: one section per category with its first four articles.
PagedListView {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesHomeView"
    namePrefix: "articlesHome"
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    failed: cubit !== null && cubit.status === LoadStatus.Failed
    errorMessage: cubit ? cubit.errorMessage : ""
    topMargin: 16
    bottomMargin: 16
    spacing: 16

    delegate: CategoryArticles {
        x: 16
        width: ListView.view.width - 32
        cubit: root.cubit
    }
}
