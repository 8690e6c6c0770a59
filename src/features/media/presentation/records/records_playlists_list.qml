import QtQuick
import Tamsel

// The sessions' playlists: one card per category.
ListView {
    id: root
    property RecordsCubit cubit

    objectName: "recordsPlaylists"
    clip: true
    spacing: 12
    topMargin: 12
    bottomMargin: 12
    model: cubit ? cubit.categories : null
    delegate: RecordsPlaylistCard {
        width: ListView.view.width
        cubit: root.cubit
    }
}
