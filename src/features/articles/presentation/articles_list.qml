import QtQuick
import Tamsel

// Articles one under the other, each as its card, in a list that does not scroll by itself;
// a card opens the reader, and its options reach the holder.
Column {
    id: root
    property ArticlesCubit cubit
    property var articles: []

    Repeater {
        model: root.articles
        ArticleWidget {
            required property var modelData
            width: root.width
            articleId: modelData.id !== null ? modelData.id : 0
            title: modelData.title !== null ? modelData.title : ""
            description: modelData.description !== null ? modelData.description : ""
            image: modelData.image !== null ? modelData.image : ""
            liked: modelData.is_liked
            read: modelData.is_read
            onOpened: Context.pushNamed("/single-article", { title: modelData.title !== null ? modelData.title : "", article: modelData, fromFavourites: false })
            onFavouriteChosen: (liked) => root.cubit.like(articleId, modelData.category_id !== null ? modelData.category_id : "", liked)
            onReadChosen: (read) => root.cubit.read(articleId, modelData.category_id !== null ? modelData.category_id : "", read)
        }
    }
}
