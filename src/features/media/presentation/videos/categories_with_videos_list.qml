import QtQuick
import Tamsel

// Home of the videos: every playlist with its first four videos; further pages as it scrolls.
PagedListView {
    id: root
    property VideosCubit cubit

    namePrefix: "categoriesWithVideos"
    spacing: 16
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.categories.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    delegate: CategoryWithVideos {
        width: ListView.view.width
        cubit: root.cubit
    }
}
