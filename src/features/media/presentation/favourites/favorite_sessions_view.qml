import QtQuick
import Tamsel

// The favourites' sessions tab: loaded page by page as it is scrolled.
FavoriteSessionsGrid {
    objectName: "favouriteSessions"
    kind: 2
    model: cubit ? cubit.sessions : null
    status: cubit ? cubit.sessionsStatus : LoadStatus.Idle
    errorText: cubit ? cubit.sessionsError : ""
}
