import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-tribe" (the tribe id): a tribe's chat room. The header names the tribe and how
// many members are online, the pinned bar shows the latest pin, the list runs from the
// oldest message at the top to the newest at the bottom, and the send bar writes to the room.
Page {
    id: page
    objectName: "singleTribePage"
    title: cubit && cubit.tribeName.length > 0 ? cubit.tribeName : qsTr("Tribe")
    Accessible.name: title

    property var route
    property string tribeId
    readonly property SingleTribeCubit cubit: route ? route.holder("singleTribeCubit") : null
    readonly property MyTribeCubit myTribe: route ? route.holder("myTribeCubit") : null
    readonly property TribePinCubit pins: route ? route.holder("tribePinCubit") : null
    readonly property TribeMessageReactionsCubit reactions: route ? route.holder("tribeReactionsCubit") : null
    // While the history loads (the first time and each time the room comes back).
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading

    ChatRoomPageState { id: pageState; cubit: page.cubit }

    background: SingleTribeBackground {}

    Component.onCompleted: {
        if (!cubit)
            return
        cubit.open(tribeId)
        myTribe.open(tribeId)
    }
    Component.onDestruction: pageState.dispose()

    Connections {
        target: page.cubit
        // Removed from the tribe: the room gives way to the tribes directory.
        function onKickedOut() { Context.pushReplacementNamed("/tribes") }
    }

    header: SingleTribeHeader {
        cubit: page.cubit
        onNameTapped: myTribeSheet.open()
    }

    // What a message's options open: the pin dialog, the author's actions, the reactions sheet
    // and the emoji picker.
    TribeRoomActions {
        id: roomActions
        objectName: "tribeRoomActions"
        cubit: page.cubit
        myTribe: page.myTribe
        pins: page.pins
        reactions: page.reactions
    }
    MyTribeDetailsSheet {
        id: myTribeSheet
        parent: Overlay.overlay
        cubit: page.myTribe
        onMemberTapped: (userId, firstName) => roomActions.openMember(userId, firstName, "")
        // The room reads the tribe again, and the sheet takes what it read.
        onTribeEdited: page.cubit.reloadTribe()
        onClosed: page.cubit.unfocus()
    }

    contentItem: Item {
        TribeEventsList {
            id: events
            anchors.fill: parent
            cubit: page.cubit
            roomActions: roomActions
            visible: !page.loading
        }
        AppLoading {
            anchors.centerIn: parent
            visible: page.loading
        }
    }

    footer: TribeSendBar {
        cubit: page.cubit
    }
}
