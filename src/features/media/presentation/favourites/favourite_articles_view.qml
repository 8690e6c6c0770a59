import QtQuick
import Tamsel

// The favourites' articles tab: loaded page by page as it is scrolled.
FavouriteArticlesGrid {
    objectName: "favouriteArticles"
    kind: 0
    model: cubit ? cubit.articles : null
    status: cubit ? cubit.articlesStatus : LoadStatus.Idle
    errorText: cubit ? cubit.articlesError : ""
}
