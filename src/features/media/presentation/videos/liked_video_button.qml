import QtQuick
import Tamsel

// A favourite video's heart: takes the video off the favourites.
FavouriteHeartButton {
    property FavouritesCubit cubit
    property int videoId: 0
    onTap: cubit.unlikeVideo(videoId)
}
