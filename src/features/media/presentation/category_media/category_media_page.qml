import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-media": one playlist's videos under its title.
Page {
    id: page
    property var route
    // The playlist as the media page gave it ({categoryId, title, ...}).
    property var category: ({})
    readonly property CategoryVideosCubit playlists: route ? route.holder("categoryVideosCubit") : null
    readonly property VideosCubit cubit: route ? route.holder("videosCubit") : null
    readonly property int playlistId: category.categoryId || 0

    title: category.title || ""
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    CategoryMediaBody {
        anchors.fill: parent
        playlistId: page.playlistId
        cubit: page.cubit
        playlists: page.playlists
    }
}
