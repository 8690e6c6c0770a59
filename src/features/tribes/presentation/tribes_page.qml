import QtQuick
import QtQuick.Controls
import Tamsel

// "/tribes": the tribes directory. A user without a tribe lists and searches the tribes,
// opens one's details, asks to join it or creates his own; a user with a tribe goes to its
// room, unless he may view any tribe (he then sees the list and a way to his own tribe).
Page {
    id: page
    title: qsTr("Tribes")
    Accessible.name: title

    property var route
    readonly property TribesCubit cubit: route ? route.holder("tribesCubit") : null
    readonly property bool listLoading: cubit !== null && (cubit.status === LoadStatus.Loading || cubit.status === LoadStatus.Idle)
    readonly property bool hasTribe: cubit !== null && cubit.hasUserTribe
    readonly property bool viewsAnyTribe: CurrentUser.signedIn && CurrentUser.canViewAnyTribe
    readonly property bool searching: cubit !== null && cubit.searching
    readonly property bool emptyDirectory: !listLoading && !searching && cubit !== null && cubit.status === LoadStatus.Loaded
                                           && cubit.tribes.count === 0

    background: Rectangle { color: Colours.tribeBackdrop }

    TribesPageState {
        id: pageState
        cubit: page.cubit
        onJoinSent: {
            joinSheet.close()
            detailsSheet.close()
        }
        onRemainingTime: (days, hours, minutes) => remainingDialog.show(days, hours, minutes)
        onCloseRequested: Context.popRoute()
    }
    Component.onCompleted: if (cubit) cubit.loadTribes()
    Component.onDestruction: pageState.dispose()

    AppLoading {
        objectName: "tribesLoading"
        visible: page.listLoading || page.searching
    }
    NoDataWidget {
        objectName: "tribesEmpty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: page.emptyDirectory
    }
    // Away from an empty directory too (a desktop has no system back button).
    YellowBackArrow {
        objectName: "tribesLeave"
        x: LayoutMirroring.enabled ? parent.width - width - 16 : 16
        y: 16
        visible: page.emptyDirectory
        onTapped: Context.popRoute()
    }

    TribesBody {
        anchors.fill: parent
        visible: !page.listLoading && !page.searching && page.cubit !== null && page.cubit.tribes.count > 0
                 && (!page.hasTribe || page.viewsAnyTribe)
        cubit: page.cubit
        title: page.title
        hasTribe: page.hasTribe
        viewsAnyTribe: page.viewsAnyTribe
        bottomInset: bottomBar.visible ? bottomBar.height : 0
        onTribeOpened: (tribeId) => detailsSheet.openFor(tribeId)
    }

    // Creating a tribe: only without a tribe of one's own.
    TribesBottomBar {
        id: bottomBar
        objectName: "tribesBottomBar"
        anchors.bottom: parent.bottom
        visible: !page.listLoading && !page.hasTribe
        onCreateAsked: createSheet.open()
    }

    TribeDetailsSheet {
        id: detailsSheet
        given: page.cubit
        showJoin: true
        onJoinAsked: joinSheet.open()
    }
    JoinTribeSheet {
        id: joinSheet
        objectName: "joinTribeSheet"
        cubit: page.cubit
    }
    JoinTribeRemainingTimeDialog {
        id: remainingDialog
        objectName: "joinRemainingDialog"
    }
    CreateTribeSheet {
        id: createSheet
    }
}
