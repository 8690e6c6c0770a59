import QtQuick
import Tamsel

// The "Voices" section: the sessions' categories under the underline tab bar ("Home", the
// playlists, then one tab per category). Loaded once per sign-in; after a failure, the next opening loads again.
Item {
    id: root
    property RecordsCubit cubit
    property RecordPlayerCubit player

    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    readonly property int count: cubit ? cubit.categories.count : 0

    // The sessions are asked for when the section first shows (and not again while held).
    property bool made: false
    function makeOnce() {
        if (!made && visible && cubit) {
            made = true
            cubit.load()
        }
    }
    Component.onCompleted: makeOnce()
    onVisibleChanged: makeOnce()

    AppLoading {
        objectName: "recordsLoading"
        visible: root.status === LoadStatus.Loading && root.count === 0
    }
    ErrorContainer {
        objectName: "recordsError"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Failed && root.count === 0
        message: root.cubit ? root.cubit.errorMessage : ""
    }

    RecordsBody {
        objectName: "recordsBody"
        anchors.fill: parent
        visible: root.count > 0
        cubit: root.cubit
        player: root.player
    }
}
