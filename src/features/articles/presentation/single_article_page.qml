import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-article": the reader. It shows the article it was opened with at once and the
// server's fresh copy when it comes; the body goes through the HTML filter.
Page {
    id: page
    property var route
    property var article: ({})
    property bool fromFavourites: false
    readonly property ArticlesCubit articlesCubit: route ? route.holder("articlesCubit") : null
    readonly property SingleArticleCubit cubit: route ? route.holder("singleArticleCubit") : null

    property string pageTitle

    title: pageTitle
    // Without a title of its own the screen reader names the page after the article.
    Accessible.name: title !== "" ? title : cubit !== null ? cubit.title : ""
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title; centreTitle: true }

    Component.onCompleted: if (cubit) cubit.open(article)

    SingleArticleBody {
        anchors.fill: parent
        cubit: page.cubit
        articlesCubit: page.articlesCubit
        fromFavourites: page.fromFavourites
    }
}
