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

    AppLoading {
        objectName: "singleArticleLoading"
        visible: page.cubit !== null && page.cubit.loading
    }
    NoDataWidget {
        objectName: "singleArticleEmpty"
        anchors.centerIn: parent
        visible: page.cubit !== null && !page.cubit.loading && !page.cubit.hasArticle
    }
    Flickable {
        objectName: "singleArticleBody"
        anchors.fill: parent
        visible: page.cubit !== null && !page.cubit.loading && page.cubit.hasArticle
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Item {
                width: parent.width
                height: width * 0.55
                CachedImage {
                    anchors.fill: parent
                    borderRadius: 12
                    imageUrl: page.cubit ? page.cubit.image : ""
                }
                ArticleLikeButton {
                    objectName: "singleArticleLike"
                    visible: !page.fromFavourites
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 8
                    liked: page.cubit ? page.cubit.liked : false
                    onToggled: (liked) => page.articlesCubit.like(page.cubit.articleId, "", liked)
                }
            }
            Text {
                objectName: "singleArticleTitle"
                width: parent.width
                text: page.cubit ? page.cubit.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(18, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            HtmlText {
                objectName: "singleArticleContent"
                width: parent.width
                html: page.cubit ? page.cubit.content : ""
            }
        }
    }
}
