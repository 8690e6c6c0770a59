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

            // The header: badge, name and cups, description; location and required cups.
            Rectangle {
                width: parent.width
                height: header.implicitHeight + 24
                radius: 10
                color: Colours.tribeSurface
                Column {
                    id: header
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12
                    Row {
                        width: parent.width
                        spacing: 12
                        CachedImage {
                            objectName: "tribeDetailsBadge"
                            width: 77
                            height: 77
                            imageUrl: root.tribe.icon || ""
                            borderRadius: 10
                            topCornersOnly: true
                            fit: Image.PreserveAspectFit
                        }
                        Column {
                            width: parent.width - 89
                            spacing: 12
                            Row {
                                width: parent.width
                                spacing: 8
                                Text {
                                    objectName: "tribeDetailsName"
                                    width: parent.width - detailsCups.width - 8
                                    text: root.tribe.name || ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: Theme.font(16, 700)
                                    color: Colours.tribeText
                                }
                                CupsPill {
                                    id: detailsCups
                                    text: root.tribe.cups || "0"
                                }
                            }
                            Text {
                                objectName: "tribeDetailsDescription"
                                width: parent.width
                                text: root.tribe.description || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 4
                                elide: Text.ElideRight
                                font: Theme.font(12, 400)
                                color: Colours.tribeText
                            }
                        }
                    }
                    TribeLocationAndCupsContainer {
                        width: parent.width
                        location: root.tribe.location || ""
                        requiredCups: root.tribe.requiredCups || "0"
                    }
                }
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

            // The members, in the order received, under their title and the count with the
            // join button (beside the title where the width holds them, else under it).
            Rectangle {
                objectName: "tribeMembersBox"
                width: parent.width
                height: membersHead.height + membersColumn.implicitHeight + 32
                radius: 10
                color: Colours.tribeStatsBox
                visible: root.tribe.hasMembers === true
                Flow {
                    id: membersHead
                    width: parent.width
                    readonly property bool oneRow: membersTitle.width + membersHeader.least <= width
                    Item {
                        id: membersTitle
                        width: membersTitleText.implicitWidth + 16
                        height: membersHead.oneRow ? 72 : membersTitleText.implicitHeight + 16
                        Text {
                            id: membersTitleText
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: membersHead.oneRow ? (parent.height - height) / 2 : 0
                            text: qsTr("Tribe Members")
                            font: Theme.font(15, 700)
                            color: Colours.onAccent
                        }
                    }
                    // The count at one end, the join button at the other.
                    Item {
                        id: membersHeader
                        objectName: "membersListHeader"
                        readonly property real least: countPill.implicitWidth + (root.showJoin ? joinButton.width + 8 : 0) + 32
                        width: membersHead.width - (membersHead.oneRow ? membersTitle.width : 0)
                        height: 72
                        CupsPill {
                            id: countPill
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "qrc:/assets/icons/group_png.png"
                            text: (root.tribe.members || "0") + "/" + (root.tribe.capacity || "0")
                        }
                        JoinTribeButton {
                            id: joinButton
                            objectName: "joinTribeButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.showJoin
                            kind: root.joinKind
                            onTapped: if (root.cubit && root.cubit.tapJoin(qsTr("I'd love to join your tribe"))) root.joinAsked()
                        }
                    }
                }
                Column {
                    id: membersColumn
                    x: 16
                    y: membersHead.height + 16
                    width: parent.width - 32
                    spacing: 16
                    Repeater {
                        model: root.cubit !== null ? root.cubit.members : null
                        TribeMemberWidget {
                            required property int index
                            required property string name
                            required property string title
                            required property string picture
                            required property string cups
                            required property bool owner
                            width: membersColumn.width
                            position: index
                            memberName: name
                            memberTitle: title
                            memberPicture: picture
                            memberCups: cups
                            isOwner: owner
                        }
                    }
                }
            }
        }
    }
}
