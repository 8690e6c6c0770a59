import QtQuick
import QtQuick.Controls
import Tamsel

// "/tribeUserMessages" ({userName, firstName}): one member's messages in the room, in the
// order the server gives them, under the member's first name.
Page {
    id: page
    objectName: "tribeUserMessages"
    title: firstName
    Accessible.name: title

    property var route
    property string userName
    property string firstName
    readonly property SingleTribeCubit cubit: route ? route.holder("singleTribeCubit") : null
    readonly property MyTribeCubit myTribe: route ? route.holder("myTribeCubit") : null
    readonly property TribePinCubit pinDialog: route ? route.holder("tribePinCubit") : null
    readonly property TribeMessageReactionsCubit reactions: route ? route.holder("tribeReactionsCubit") : null
    readonly property bool loading: cubit !== null && cubit.memberStatus === LoadStatus.Loading

    // The room's picture comes with the list; the loading indicator stands on the plain page.
    background: SingleTribeBackground { pictureShown: !page.loading }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: {
        if (!cubit)
            return
        cubit.loadMemberMessages(userName)
        if (myTribe)
            myTribe.open(cubit.tribeId)
    }

    TribeUserMessagesBody {
        anchors.fill: parent
        loading: page.loading
        messages: page.cubit ? page.cubit.memberMessages : null
        rowActions: memberRowActions
    }
    TribeRowActions { id: memberRowActions; cubit: page.cubit; roomActions: roomActions }
    // The rows are the room's messages: their options open what they open in the room.
    TribeRoomActions {
        id: roomActions
        cubit: page.cubit
        myTribe: page.myTribe
        pins: page.pinDialog
        reactions: page.reactions
    }
}
