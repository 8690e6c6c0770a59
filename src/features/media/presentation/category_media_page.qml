import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-media": one playlist's videos, loaded once (a failure falls back to the videos
// the full list holds for it).
Page {
    id: page
    property var route
    // The playlist as the media page gave it ({categoryId, title, ...}).
    property var category: ({})
    readonly property CategoryVideosCubit playlists: route ? route.holder("categoryVideosCubit") : null
    readonly property VideosCubit cubit: route ? route.holder("videosCubit") : null
    readonly property int playlistId: category.categoryId || 0

    readonly property int revision: playlists ? playlists.revision : 0
    readonly property var videos: { revision; return playlists ? playlists.videos(playlistId) : [] }
    readonly property bool loading: { revision; return playlists !== null && playlists.isLoading(playlistId) }

    title: category.title || ""
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (playlists) playlists.ensureLoaded(playlistId)

    AppLoading {
        visible: page.loading && page.videos.length === 0
    }
    NoDataWidget {
        objectName: "playlistEmpty"
        anchors.centerIn: parent
        visible: !page.loading && page.videos.length === 0
    }
    Flickable {
        anchors.fill: parent
        clip: true
        visible: page.videos.length > 0
        contentHeight: list.height + 20
        MediaVideosList {
            id: list
            objectName: "playlistVideos"
            y: 10
            width: parent.width
            videos: page.videos
            cubit: page.cubit
        }
    }
}
