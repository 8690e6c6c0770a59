import QtQuick
import QtQuick.Controls
import Tamsel

// "/tribePinnedMessages": the room's pinned messages under one tab per pin type (the first
// type when the page opens), the latest pin first.
Page {
    id: page
    objectName: "tribePinnedMessages"
    title: qsTr("Pinned Messages")
    Accessible.name: title

    property var route
    readonly property SingleTribeCubit cubit: route ? route.holder("singleTribeCubit") : null
    readonly property MyTribeCubit myTribe: route ? route.holder("myTribeCubit") : null
    readonly property TribePinCubit pinDialog: route ? route.holder("tribePinCubit") : null
    readonly property TribeMessageReactionsCubit reactions: route ? route.holder("tribeReactionsCubit") : null
    readonly property TribePinnedMessagesCubit pinned: route ? route.holder("tribePinnedMessagesCubit") : null

    Component.onCompleted: {
        if (pinned)
            pinned.open()
        if (myTribe && cubit)
            myTribe.open(cubit.tribeId)
    }

    background: SingleTribeBackground {}
    header: SidePageAppBar { title: page.title }

    TribePinnedMessagesBody {
        anchors.fill: parent
        pinned: page.pinned
        rowActions: pinRowActions
    }
    TribeRowActions { id: pinRowActions; cubit: page.cubit; roomActions: roomActions }
    // The rows are the room's messages: their options open what they open in the room.
    TribeRoomActions {
        id: roomActions
        cubit: page.cubit
        myTribe: page.myTribe
        pins: page.pinDialog
        reactions: page.reactions
    }
}
