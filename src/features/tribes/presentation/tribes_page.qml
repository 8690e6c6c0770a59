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
    readonly property bool searchMode: cubit !== null && cubit.searchMode
    readonly property bool searching: cubit !== null && cubit.searching
    readonly property bool emptyDirectory: !listLoading && !searching && cubit !== null && cubit.status === LoadStatus.Loaded
                                           && cubit.tribes.count === 0
    readonly property var shownList: cubit === null ? null : (searchMode ? cubit.searchResults : cubit.tribes)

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

    Column {
        id: body
        objectName: "tribesBody"
        anchors.fill: parent
        spacing: 16
        visible: !page.listLoading && !page.searching && page.cubit !== null && page.cubit.tribes.count > 0
                 && (!page.hasTribe || page.viewsAnyTribe)

        TribesHeader {
            title: page.title
        }
        TribesSearchField {
            x: 16
            width: parent.width - 32
            cubit: page.cubit
        }
        AdminTribeButton {
            objectName: "viewMyTribeButton"
            x: 16
            width: parent.width - 32
            visible: page.hasTribe && page.viewsAnyTribe
            tribeId: page.cubit !== null ? page.cubit.userTribeId : ""
        }

        ListView {
            id: list
            objectName: "tribesList"
            width: parent.width
            height: parent.height - y - (bottomBar.visible ? bottomBar.height : 0)
            clip: true
            spacing: 16
            topMargin: 16
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 16
            model: page.shownList
            visible: !(page.searchMode && page.cubit !== null && page.cubit.searchResults.count === 0)
            delegate: TribeWidget {
                required tribeId
                required name
                required icon
                required members
                required capacity
                required cups
                width: ListView.view.width - 32
                onOpened: (id) => detailsSheet.openFor(id)
            }
        }
        NoDataWidget {
            objectName: "tribesSearchEmpty"
            width: parent.width
            // A search that did not go through finds nothing either.
            visible: !list.visible
        }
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
