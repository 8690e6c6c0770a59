import QtQuick
import QtQuick.Layouts
import Tamsel

// The media page's two sections, both kept built while the other shows. Pages change only
// through the section buttons: no swipe.
StackLayout {
    id: root
    property MediaCubit cubit
    property VideosCubit videosCubit
    property CategoryVideosCubit categoryVideosCubit
    property RecordsCubit recordsCubit
    property RecordPlayerCubit playerCubit

    currentIndex: cubit ? cubit.currentViewIndex : 0

    VideosView {
        objectName: "videosView"
        cubit: root.videosCubit
        playlists: root.categoryVideosCubit
    }
    RecordsView {
        objectName: "recordsView"
        cubit: root.recordsCubit
        player: root.playerCubit
    }
}
