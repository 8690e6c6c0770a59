import QtQuick
import QtQuick.Controls
import Tamsel

// The room's messages, the oldest at the top and the newest at the bottom. A reader at the
// newest message follows new ones; a reader further up keeps what they read in view.
ListView {
    id: root
    property SingleTribeCubit cubit
    // Opens the room page's pin dialog and member sheet (see MessageOptionsMenu).
    property var roomActions: null
    // Whether the view stands at (or near) the newest message.
    property bool atNewest: true
    readonly property real offsetFromNewest: distanceFromNewest()
    // Read afresh: a handler of the list's own changes may run before the binding above follows.
    function distanceFromNewest() { return Math.max(0, contentHeight - height - contentY + originY) }

    objectName: "tribeEventsList"
    model: cubit ? cubit.room.messages : null
    clip: true
    spacing: 8
    // The newest message sits at the bottom: a history shorter than the view starts lower.
    topMargin: Math.max(24, height - contentHeight - bottomMargin)
    bottomMargin: 24
    cacheBuffer: 2000
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    ScrollBar.vertical: ScrollBar { id: scrollBar; objectName: "roomScrollBar" }

    // The voice messages played here, kept while the list lives: rows are given to other
    // messages as the reader scrolls, the players are not.
    VoiceMessages { id: roomVoices }

    delegate: TribeEventWidget {
        id: row
        width: root.width
        voices: roomVoices
        onOptionsAsked: rowActions.options(row)
        onEmojisAsked: (y) => rowActions.emojis(row, y)
        onReplySwiped: rowActions.swiped(row)
        onReplyTapped: rowActions.replyTapped(row)
        onReactionTapped: (emoji) => rowActions.react(row, emoji)
        onSenderTapped: rowActions.openSender(row)
        onMentionTapped: (link) => rowActions.openMention(link)
        onJoinAnswered: (accept) => rowActions.answerJoin(row, accept)
    }
    TribeRowActions {
        id: rowActions
        cubit: root.cubit
        roomActions: root.roomActions
    }

    // The reader is moving the list now: a drag, a flick, the wheel or the scroll bar.
    readonly property bool reading: moving || dragging || scrollBar.pressed

    // The first rows put the view at the newest message; until then the view reports no
    // position (its layout passing through would read as the reader leaving the newest
    // message and coming back, which clears the unread count).
    property bool placed: false
    onCountChanged: {
        if (count > 0 && (atNewest || !placed))
            Qt.callLater(root.placeAtNewest)
    }
    // Called late (once the rows of this pass are made): by then the reader may be moving the
    // list away from the newest message, which no placing may undo.
    function placeAtNewest() {
        if (placed && (!atNewest || reading))
            return // the reader (or a jump) left the newest message meanwhile, or is leaving it
        // The first call makes the rows at the end, which may be taller than the view's
        // estimate (a reply's preview): the second puts their real end in view.
        positionViewAtEnd()
        positionViewAtEnd()
        placed = true
    }
    onContentYChanged: {
        if (!placed)
            return
        // Only the reader moves the view away from the newest message; the view's own placing
        // (rows growing as they are laid out) keeps it there.
        const offset = distanceFromNewest()
        if (reading)
            atNewest = offset <= 24
        if (cubit)
            cubit.room.scrolled(offset)
    }
    // A flick (the wheel's too) ends where it ends: at the newest message or away from it.
    onMovementEnded: if (placed) atNewest = distanceFromNewest() <= 24
    onHeightChanged: if (atNewest) Qt.callLater(root.keepAtNewest)
    onContentHeightChanged: if (placed && atNewest) Qt.callLater(root.keepAtNewest)
    // Rows grew or the view changed its height: the newest message stays in view, unless the
    // reader has started to move the list meanwhile.
    function keepAtNewest() {
        if (atNewest && !reading)
            positionViewAtEnd()
    }

    // The newest message: the list glides there in 300 ms, or (from far away, where gliding
    // would make every row on the way) goes there at once.
    function scrollToNewest() {
        jump.release()
        atNewest = true
        const end = Math.max(originY, contentHeight - height + originY)
        if (Math.abs(end - contentY) > height * 3) {
            positionViewAtEnd()
        } else {
            toNewest.to = end
            toNewest.restart()
        }
    }
    NumberAnimation {
        id: toNewest
        target: root
        property: "contentY"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        onFinished: root.positionViewAtEnd() // rows laid out on the way may have grown
    }
    // A jump (to the last message seen, a replied message, a mention) leaves the newest
    // message: the list holds the message it went to while the rows around it settle, and new
    // messages keep it in view.
    ChatListJump { id: jump; view: root }
    Connections {
        target: root.cubit ? root.cubit.room : null
        function onScrollRequested(row) {
            root.atNewest = false
            jump.show(row)
        }
    }
    Connections {
        target: root.cubit
        function onFirstMessageRequested() { root.scrollToNewest() }
    }

    SingleTribeEventScrollButtons {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        anchors.left: parent.left
        anchors.leftMargin: 24
        cubit: root.cubit
        onNextMentionAsked: root.cubit.scrollToNextMention()
        onNewestAsked: root.cubit.scrollToFirstMessage()
    }
}
