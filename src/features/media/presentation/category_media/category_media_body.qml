import QtQuick
import Tamsel

// One playlist's videos on its own page: loaded once (a failure falls back to the videos the
// full list holds for it), the spinner while the first ones come, the empty notice when none.
Item {
    id: root
    property int playlistId: 0
    property VideosCubit cubit
    property CategoryVideosCubit playlists

    readonly property int revision: playlists ? playlists.revision : 0
    readonly property var videos: { revision; return playlists ? playlists.videos(playlistId) : [] }
    readonly property bool loading: { revision; return playlists !== null && playlists.isLoading(playlistId) }

    Component.onCompleted: if (playlists) playlists.ensureLoaded(playlistId)

    AppLoading {
        visible: root.loading && root.videos.length === 0
    }
    NoDataWidget {
        objectName: "playlistEmpty"
        anchors.centerIn: parent
        visible: !root.loading && root.videos.length === 0
    }
    Flickable {
        anchors.fill: parent
        clip: true
        visible: root.videos.length > 0
        contentHeight: list.height + 20
        MediaVideosList {
            id: list
            objectName: "playlistVideos"
            y: 10
            width: parent.width
            videos: root.videos
            cubit: root.cubit
        }
    }
}
