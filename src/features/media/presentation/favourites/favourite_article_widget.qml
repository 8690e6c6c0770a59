import QtQuick
import Tamsel

// A liked article: its picture with its title on the band, and the heart; a tap opens it.
FavouriteCard {
    id: card
    required property int articleId
    required property string title
    required property string image
    property FavouritesCubit cubit

    cardTitle: title
    cardImage: image
    article: true
    onTap: cubit.openArticle(articleId)
    LikedArticleButton { cubit: card.cubit; articleId: card.articleId }
}
