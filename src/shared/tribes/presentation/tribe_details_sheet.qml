import QtQuick
import QtQuick.Controls
import Tamsel

// A tribe's details in a bottom sheet: badge, name, cups and description, location and
// required cups, the members in their order, and the join button with its checks. The
// directory hands it its holder; opened elsewhere, the sheet takes one of its own.
Drawer {
    id: root
    objectName: "tribeDetailsSheet"
    PopupAccessibleName { popup: root; name: qsTr("Tribe details") }
    // The directory's holder; none: the sheet's own.
    property TribesCubit given: null
    readonly property TribesCubit cubit: sheetState.cubit
    property bool showJoin: true
    signal joinAsked()

    readonly property var tribe: cubit !== null ? cubit.tribe : ({})
    readonly property bool loading: cubit !== null && cubit.tribeStatus === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.tribeStatus === LoadStatus.Failed
    readonly property int joinKind: cubit !== null ? cubit.joinButton : JoinButton.Blocked

    function openFor(tribeId) {
        sheetState.load(tribeId)
        open()
    }

    TribeDetailsSheetState {
        id: sheetState
        given: root.given
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.9 : 600
    modal: true
    // Rounded at the top only: the sheet stands on the bottom edge.
    background: Rectangle {
        color: Colours.tribeBackdrop
        radius: 25
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    AppLoading {
        objectName: "tribeDetailsLoading"
        visible: root.loading
    }
    // Made only for a failed record: the sheet lies unopened under pages that show errors of
    // their own.
    Loader {
        anchors.centerIn: parent
        width: parent.width - 32
        active: root.failed
        sourceComponent: ErrorContainer {
            objectName: "tribeDetailsError"
            message: root.cubit !== null ? root.cubit.tribeError : ""
        }
    }

    // The handle, then the details scrolling under it.
    TribeDetailsSheetHandle {
        id: handle
        objectName: "tribeDetailsHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        visible: !root.loading && !root.failed
    }
    Flickable {
        objectName: "tribeDetailsFlickable"
        anchors.fill: parent
        anchors.topMargin: handle.y + handle.height
        contentHeight: content.implicitHeight + 32
        clip: true
        visible: !root.loading && !root.failed

        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            TribeDetailsHeader {
                width: parent.width
                tribe: root.tribe
            }

            AdminJoinTribeButton {
                width: parent.width
                visible: root.showJoin && CurrentUser.signedIn && CurrentUser.can("tribes", "view-hidden")
                // The room takes the screen: the sheet does not stay over it.
                onTapped: {
                    const tribeId = root.tribe.id || ""
                    root.close()
                    Context.pushNamed("/single-tribe", tribeId)
                }
            }

            TribeMembersList {
                width: parent.width
                tribe: root.tribe
                members: root.cubit !== null ? root.cubit.members : null
                showJoin: root.showJoin
                joinKind: root.joinKind
                onJoinTapped: if (root.cubit && root.cubit.tapJoin(qsTr("I'd love to join your tribe"))) root.joinAsked()
            }
        }
    }
}
