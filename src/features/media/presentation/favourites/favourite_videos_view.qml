import QtQuick
import Tamsel

// The favourites' videos tab: loaded page by page as it is scrolled.
FavouriteVideosGrid {
    objectName: "favouriteVideos"
    kind: 1
    model: cubit ? cubit.videos : null
    status: cubit ? cubit.videosStatus : LoadStatus.Idle
    errorText: cubit ? cubit.videosError : ""
}
