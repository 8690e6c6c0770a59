import QtQuick
import Tamsel

// A session's options: favourite, and watched or not.
ItemOptionsButton {
    id: root
    property var session: ({})
    property RecordsCubit cubit

    liked: session.liked === true
    watched: session.watched === true
    onLikeChosen: if (root.cubit) root.cubit.like(root.session.id)
    onWatchedChosen: if (root.cubit) {
        if (root.watched)
            root.cubit.unComplete(root.session.id)
        else
            root.cubit.complete(root.session.id, root.session.categoryId)
    }
}
