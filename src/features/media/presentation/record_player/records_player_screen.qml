import QtQuick
import QtQuick.Controls
import Tamsel

// "/records-player": the loaded session with its controls. Back leaves it playing (the
// mini-player then floats above the pages); the close button stops it.
Page {
    id: page
    property var route
    readonly property RecordPlayerCubit cubit: route ? route.holder("recordPlayerCubit") : null
    // The holder read at the start: the mini-player shows again when this page goes.
    property RecordPlayerCubit shownBy: null

    title: qsTr("Player")
    Accessible.name: title

    Component.onCompleted: {
        shownBy = cubit
        if (cubit)
            cubit.hideCircularRecordIndicator()
    }
    Component.onDestruction: if (shownBy) shownBy.showCircularRecordIndicator()

    // The body draws the whole page, its gradient included.
    background: Item {}

    RecordsPlayerBody {
        anchors.fill: parent
        cubit: page.cubit
    }
}
