import QtQuick
import Tamsel

// The "Videos" section: the playlists under the underline tab bar ("Home", "Playlists",
// then one tab per playlist). The page asks for the list on every opening.
Item {
    id: root
    property VideosCubit cubit
    property CategoryVideosCubit playlists

    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    readonly property int count: cubit ? cubit.categories.count : 0

    AppLoading {
        objectName: "videosLoading"
        visible: root.status === LoadStatus.Loading && root.count === 0
    }
    ErrorContainer {
        objectName: "videosError"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Failed && root.count === 0
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "videosEmpty"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Loaded && root.count === 0
    }

    VideosBody {
        objectName: "videosBody"
        anchors.fill: parent
        visible: root.count > 0
        cubit: root.cubit
        playlists: root.playlists
    }
}
