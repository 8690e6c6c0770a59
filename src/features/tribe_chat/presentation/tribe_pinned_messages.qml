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

    ListView {
        id: tabs
        objectName: "pinTypeTabs"
        // The page follows the window's direction: the first type at the start.
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        height: count > 0 ? 36 : 0
        leftMargin: 16
        rightMargin: 16
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.pinned ? page.pinned.pinTypes : []
        delegate: Rectangle {
            id: tab
            required property var modelData
            required property int index
            readonly property bool selected: page.pinned !== null && page.pinned.selectedIndex === index
            objectName: "pinTypeTab" + index
            width: tabText.implicitWidth + 28
            height: 36
            radius: 18
            color: selected ? Theme.primaryColor : "transparent"
            border.width: 1.5
            border.color: Theme.primaryColor
            Accessible.role: Accessible.Button
            Accessible.name: tabText.text
            Accessible.checkable: true
            Accessible.checked: selected
            Accessible.onPressAction: page.pinned.selectPinType(index)
            Text {
                id: tabText
                anchors.centerIn: parent
                text: tab.modelData.name
                textFormat: Text.PlainText
                font: Theme.font(14, 700)
                color: tab.selected ? Colours.onAccent : Colours.pinTab
            }
            MouseArea { anchors.fill: parent; onClicked: page.pinned.selectPinType(tab.index) }
        }
    }

    ListView {
        id: list
        objectName: "pinnedList"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        topMargin: 16
        bottomMargin: 16
        spacing: 8
        clip: true
        model: page.pinned ? page.pinned.pins : null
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
    NoDataAnimationWidget {
        objectName: "noPins"
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No Pinned Messages In This Section")
        animation: "qrc:/assets/lottie/no_comments.json"
    }
}
