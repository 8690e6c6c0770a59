import QtQuick
import Tamsel

// A video's options: favourite, and watched or not.
ItemOptionsButton {
    id: root
    property var video: ({})
    property VideosCubit cubit

    liked: video.liked === true
    watched: video.watched === true
    onLikeChosen: if (root.cubit) root.cubit.like(root.video.id)
    onWatchedChosen: if (root.cubit) {
        if (root.watched)
            root.cubit.unwatch(root.video.id)
        else
            root.cubit.complete(root.video.id)
    }
}
