import QtQuick
import Tamsel

// One category's articles, twenty at a time, the next page at the end of the list. In a
// tab (`embeddedOnFailure`) a failed first page shows the category's embedded articles.
Item {
    id: root
    property ArticlesCubit cubit
    property CategoryArticlesCubit categoryCubit
    property int categoryId: 0
    property bool embeddedOnFailure: false
    readonly property var list: categoryCubit ? categoryCubit.category(categoryId) : null

    objectName: "categoryArticlesView"
    Component.onCompleted: if (categoryCubit) categoryCubit.open(categoryId, embeddedOnFailure)

    PagedListView {
        anchors.fill: parent
        namePrefix: "categoryArticles"
        emptyShown: false
        count: root.list ? root.list.count : 0
        loading: root.list !== null && (root.list.status === LoadStatus.Loading || root.list.stalled)
        failed: root.list !== null && root.list.status === LoadStatus.Failed && !root.list.stalled
        errorMessage: root.list ? root.list.errorMessage : ""
        model: root.list ? root.list.articles : null
        topMargin: 16
        bottomMargin: 16
        sideMargin: 16
        spacing: 12

        delegate: ArticleWidget {
            id: card
            required property var model
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            articleId: model.articleId
            title: model.title
            description: model.description
            image: model.image
            liked: model.liked
            read: model.read
            onOpened: Context.pushNamed("/single-article", { title: card.title, article: card.model.article, fromFavourites: false })
            onFavouriteChosen: (liked) => root.cubit.like(card.articleId, card.model.categoryId, liked)
            onReadChosen: (read) => root.cubit.read(card.articleId, card.model.categoryId, read)
        }

    }
}
