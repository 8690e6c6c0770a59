import QtQuick
import QtQuick.Controls
import Tamsel

// "/media": the videos and the recorded sessions, switched with the two buttons under the
// title. Both sections stay built while the other shows. The video playlists are asked for
// again on every opening of the page; the sessions once per sign-in.
Page {
    id: page
    title: qsTr("Media")
    Accessible.name: title

    property var route
    readonly property MediaCubit mediaCubit: route ? route.holder("mediaCubit") : null
    readonly property VideosCubit videosCubit: route ? route.holder("videosCubit") : null
    readonly property CategoryVideosCubit categoryVideosCubit: route ? route.holder("categoryVideosCubit") : null
    readonly property RecordsCubit recordsCubit: route ? route.holder("recordsCubit") : null
    readonly property RecordPlayerCubit playerCubit: route ? route.holder("recordPlayerCubit") : null

    Component.onCompleted: if (videosCubit) videosCubit.load()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: MediaAppBar {
        width: page.width
        title: page.title
        cubit: page.mediaCubit
    }

    MediaBody {
        anchors.fill: parent
        cubit: page.mediaCubit
        videosCubit: page.videosCubit
        categoryVideosCubit: page.categoryVideosCubit
        recordsCubit: page.recordsCubit
        playerCubit: page.playerCubit
    }
}
