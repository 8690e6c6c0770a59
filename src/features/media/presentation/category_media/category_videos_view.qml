import QtQuick
import Tamsel

// One playlist's own videos: asked for the first time the page shows (not again while its
// list holds videos); a failed load shows the videos the full list holds for it.
Item {
    id: root
    property int playlistId: 0
    property string playlistTitle
    property string playlistDescription
    property bool active: true
    property VideosCubit cubit
    property CategoryVideosCubit playlists

    readonly property int revision: playlists ? playlists.revision : 0
    readonly property var videos: { revision; return playlists ? playlists.videos(playlistId) : [] }
    readonly property bool loading: { revision; return playlists !== null && playlists.isLoading(playlistId) }

    onActiveChanged: if (active && playlists) playlists.ensureLoaded(playlistId)
    Component.onCompleted: if (active && playlists) playlists.ensureLoaded(playlistId)

    AppLoading {
        visible: root.loading && root.videos.length === 0
    }
    Flickable {
        anchors.fill: parent
        clip: true
        visible: root.videos.length > 0
        contentHeight: column.height
        Column {
            id: column
            width: parent.width
            CategoryTitleAndDescription { title: root.playlistTitle; description: root.playlistDescription }
            MediaVideosList {
                width: parent.width
                videos: root.videos
                cubit: root.cubit
            }
        }
    }
}
