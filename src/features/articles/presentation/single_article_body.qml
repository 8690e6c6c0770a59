import QtQuick
import Tamsel

// The reader's body: the loader while the article loads, the empty view when there is no
// article, else its picture, title and content in a scroll view that bounces at its ends.
Item {
    id: root
    property SingleArticleCubit cubit
    property ArticlesCubit articlesCubit
    property bool fromFavourites: false

    AppLoading {
        objectName: "singleArticleLoading"
        visible: root.cubit !== null && root.cubit.loading
    }
    NoDataWidget {
        objectName: "singleArticleEmpty"
        anchors.centerIn: parent
        visible: root.cubit !== null && !root.cubit.loading && !root.cubit.hasArticle
    }
    Flickable {
        objectName: "singleArticleBody"
        anchors.fill: parent
        visible: root.cubit !== null && !root.cubit.loading && root.cubit.hasArticle
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            SingleArticleImage {
                width: parent.width
                cubit: root.cubit
                articlesCubit: root.articlesCubit
                fromFavourites: root.fromFavourites
            }
            SingleArticleTitle {
                width: parent.width
                cubit: root.cubit
            }
            SingleArticleContent {
                width: parent.width
                cubit: root.cubit
            }
        }
    }
}
