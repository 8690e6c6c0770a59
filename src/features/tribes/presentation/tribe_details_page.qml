import QtQuick
import QtQuick.Controls
import Tamsel

// "/tribe-details" (a tribe's id): one tribe's details and members on their own, for the
// pages outside the directory (a room's best tribes); closing the sheet leaves the page.
Page {
    id: page
    title: qsTr("Tribe details")
    Accessible.name: title

    property var route
    property string tribeId
    readonly property TribesCubit cubit: route ? route.holder("tribesCubit") : null

    background: Rectangle { color: Colours.tribeBackdrop }
    Component.onCompleted: sheet.openFor(tribeId)

    TribeDetailsSheet {
        id: sheet
        cubit: page.cubit
        showJoin: false
        onClosed: Context.popRoute()
    }
}
