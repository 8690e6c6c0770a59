import QtQuick
import QtQuick.Layouts
import Tamsel

// The sessions' pages, one per tab: every category with its first sessions, the playlists,
// then each category's sessions.
StackLayout {
    id: root
    property RecordsCubit cubit
    property RecordPlayerCubit player
    property int tab: 0

    currentIndex: tab

    CategoriesWithRecordsList { cubit: root.cubit; player: root.player }
    RecordsPlaylistsList { cubit: root.cubit }
    // One page per category: all of its sessions.
    Repeater {
        model: root.cubit ? root.cubit.categories : null
        delegate: CategoryRecordsView { cubit: root.cubit; player: root.player }
    }
}
