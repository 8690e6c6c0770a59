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

        // The title band and its picture (whose camp lies at the trailing end: it is turned
        // round in a left-to-right layout).
        Rectangle {
            width: parent.width
            height: 72
            color: Colours.tribeSearchField
            radius: 24
            Rectangle { width: parent.width; height: 24; color: parent.color }
            Image {
                objectName: "tribesHeaderPicture"
                anchors.fill: parent
                source: "qrc:/assets/images/tribe_header_bg.png"
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                mirror: !LayoutMirroring.enabled
                mipmap: true
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                YellowBackArrow {
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: Context.popRoute()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.title
                    font: Theme.font(20, 800)
                    color: Colours.tribeText
                }
            }
        }

        // The search field, its button and the universal chat.
        Rectangle {
            x: 16
            width: parent.width - 32
            height: 64
            radius: 10
            color: Colours.tribeSurface
            Row {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                TextField {
                    id: searchField
                    objectName: "tribesSearchField"
                    width: parent.width - searchButton.width - chatButton.width - 16
                    height: 48
                    placeholderText: qsTr("Tribe name, Tribe tag...")
                    text: page.cubit !== null ? page.cubit.searchText : ""
                    onTextEdited: if (page.cubit) page.cubit.searchText = text
                    onAccepted: if (page.cubit) page.cubit.submitSearch()
                    inputMethodHints: Qt.ImhNoPredictiveText
                    EnterKey.type: Qt.EnterKeySearch
                    rightPadding: LayoutMirroring.enabled ? 8 : 36
                    leftPadding: LayoutMirroring.enabled ? 36 : 8
                    Item {
                        objectName: "tribesSearchClear"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        width: 24
                        height: 24
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Clear")
                        Accessible.onPressAction: if (page.cubit) page.cubit.resetSearch()
                        AppSVGImage {
                            width: 24
                            height: 24
                            source: "qrc:/assets/icons/close.svg"
                            tint: Theme.hintColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8
                            onClicked: if (page.cubit) page.cubit.resetSearch()
                        }
                    }
                }
                CustomButton {
                    id: searchButton
                    objectName: "tribesSearchButton"
                    implicitWidth: 48
                    implicitHeight: 48
                    text: qsTr("Search")
                    isLoading: page.cubit !== null && page.cubit.searching
                    child: Component {
                        AppSVGImage {
                            objectName: "tribesSearchIcon"
                            width: 24
                            height: 24
                            source: "qrc:/assets/icons/search.svg"
                        }
                    }
                    onTap: if (page.cubit) page.cubit.submitSearch()
                }
                CustomButton {
                    id: chatButton
                    objectName: "universalChatButton"
                    implicitWidth: 120
                    implicitHeight: 48
                    text: qsTr("Universal Chat")
                    fillColor: Colours.tribeAccent
                    onTap: Context.pushReplacementNamed("/universalChat")
                }
            }
        }

        CustomButton {
            objectName: "viewMyTribeButton"
            x: 16
            width: parent.width - 32
            visible: page.hasTribe && page.viewsAnyTribe
            text: qsTr("View my tribe")
            fillColor: Colours.inviteButton
            child: Component {
                Row {
                    spacing: 8
                    AppSVGImage {
                        objectName: "viewMyTribeCrown"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/crown.svg"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("View my tribe")
                        textFormat: Text.PlainText
                        font: Theme.textTheme.labelMedium.font
                        color: Colours.textOnLight
                    }
                }
            }
            onTap: Context.pushNamed("/single-tribe", page.cubit !== null ? page.cubit.userTribeId : "")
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
    Rectangle {
        id: bottomBar
        objectName: "tribesBottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 88
        color: "transparent"
        visible: !page.listLoading && !page.hasTribe
        CustomButton {
            objectName: "createTribeButton"
            anchors.centerIn: parent
            width: parent.width - 40
            text: qsTr("Create a Tribe")
            child: Component {
                Row {
                    spacing: 8
                    AppSVGImage {
                        objectName: "createTribeIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/group.svg"
                        tint: Colours.onAccent
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Create a Tribe")
                        textFormat: Text.PlainText
                        font: Theme.textTheme.labelMedium.font
                        color: Colours.onAccent
                    }
                }
            }
            onTap: createSheet.open()
        }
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
