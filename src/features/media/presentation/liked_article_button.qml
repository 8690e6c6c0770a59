import QtQuick
import Tamsel

// A favourite article's heart: takes the article off the favourites.
FavouriteHeartButton {
    property FavouritesCubit cubit
    property int articleId: 0
    onTap: cubit.unlikeArticle(articleId)
}
