import QtQuick
import QtQuick.Layouts
import Tamsel

// The videos' pages, one per tab: every playlist with its first videos, the playlists, then
// each playlist's own videos.
StackLayout {
    id: root
    property VideosCubit cubit
    property CategoryVideosCubit playlists
    property int tab: 0

    currentIndex: tab

    CategoriesWithVideosList { cubit: root.cubit }
    PlaylistsView { cubit: root.cubit }
    // One page per playlist: its own list, loaded once.
    Repeater {
        model: root.cubit ? root.cubit.categories : null
        delegate: CategoryVideosView {
            required property int categoryId
            required property string title
            required property string description
            required property int index
            active: root.tab === index + 2
            playlistId: categoryId
            playlistTitle: title
            playlistDescription: description
            cubit: root.cubit
            playlists: root.playlists
        }
    }
}
