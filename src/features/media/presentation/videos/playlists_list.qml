import QtQuick
import Tamsel

// One card per video playlist.
PagedListView {
    id: root
    property VideosCubit cubit

    namePrefix: "videoPlaylists"
    spacing: 12
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.categories.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    delegate: PlaylistWidget {
        width: ListView.view.width
        cubit: root.cubit
    }
}
