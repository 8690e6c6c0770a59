import QtQuick
import QtQuick.Controls
import Tamsel

// The universal chat's messages, from the oldest at the top to the newest at the bottom, padded
// 24 around. A reader at the newest message follows new ones; one further up keeps their place.
ListView {
    id: list
    property UniversalChatCubit cubit: null
    // A message's report was asked for: the page opens its report sheet.
    signal reportAsked(string messageId)

    objectName: "universalChatList"
    model: list.cubit ? list.cubit.room.messages : null
    clip: true
    spacing: 8
    topMargin: 24
    bottomMargin: 24
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    property bool atNewest: true
    readonly property bool reading: moving || dragging
    function distanceFromNewest() { return Math.max(0, contentHeight - height - contentY + originY) }
    onCountChanged: if (atNewest) Qt.callLater(list.keepAtNewest)
    onContentHeightChanged: if (atNewest) Qt.callLater(list.keepAtNewest)
    onContentYChanged: if (reading) atNewest = distanceFromNewest() <= 24
    onMovementEnded: atNewest = distanceFromNewest() <= 24
    function keepAtNewest() {
        if (atNewest && !reading)
            positionViewAtEnd()
    }
    // Padded 24 on every side, as the messages' list is.
    delegate: UniversalChatEventWidget {
        x: 24
        width: list.width - 48
        onReportAsked: (messageId) => list.reportAsked(messageId)
        onReplyAsked: list.cubit.selectMessage(messageId)
        onCopyAsked: list.cubit.room.copyMessage(messageId)
        onReplyTapped: list.cubit.scrollToMessage(parentId)
    }
    ChatListJump { id: jump; view: list }
    Connections {
        target: list.cubit ? list.cubit.room : null
        function onScrollRequested(row) {
            list.atNewest = false
            jump.show(row)
        }
    }
}
