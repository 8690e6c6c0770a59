import QtQuick
import Tamsel

// The reader's picture with rounded corners and, unless the reader was opened from the
// favourites, the article's heart over it.
Item {
    id: root
    property SingleArticleCubit cubit
    property ArticlesCubit articlesCubit
    property bool fromFavourites: false

    height: width * 0.55
    CachedImage {
        anchors.fill: parent
        borderRadius: 12
        imageUrl: root.cubit ? root.cubit.image : ""
    }
    ArticleLikeButton {
        objectName: "singleArticleLike"
        visible: !root.fromFavourites
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        liked: root.cubit ? root.cubit.liked : false
        onToggled: (liked) => root.articlesCubit.like(root.cubit.articleId, "", liked)
    }
}
