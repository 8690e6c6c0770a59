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

    ListView {
        id: list
        objectName: "memberMessagesList"
        anchors.fill: parent
        topMargin: 24
        bottomMargin: 24
        spacing: 8
        clip: true
        visible: !page.loading
        model: page.cubit ? page.cubit.memberMessages : null
        // The voice messages played here keep their players while scrolled away.
        VoiceMessages { id: listVoices }
        delegate: TribeEventWidget {
            id: row
            width: list.width
            voices: listVoices
            onOptionsAsked: rowActions.options(row)
            onEmojisAsked: (y) => rowActions.emojis(row, y)
            onReplySwiped: rowActions.swiped(row)
            onReplyTapped: rowActions.replyTapped(row)
            onReactionTapped: (emoji) => rowActions.react(row, emoji)
            onSenderTapped: rowActions.openSender(row)
            onMentionTapped: (link) => rowActions.openMention(link)
            onJoinAnswered: (accept) => rowActions.answerJoin(row, accept)
        }
    }
    TribeRowActions { id: rowActions; cubit: page.cubit; roomActions: roomActions }
    // The rows are the room's messages: their options open what they open in the room.
    TribeRoomActions {
        id: roomActions
        cubit: page.cubit
        myTribe: page.myTribe
        pins: page.pinDialog
        reactions: page.reactions
    }
    AppLoading { visible: page.loading }
    NoDataAnimationWidget {
        objectName: "noMemberMessages"
        anchors.centerIn: parent
        visible: !page.loading && list.count === 0
        animation: "qrc:/assets/lottie/no_comments.json"
    }
}
