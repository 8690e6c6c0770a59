import QtQuick
import Tamsel

// The room's floating buttons at the bottom-start corner, while the reader is away from the
// newest message and neither a reply nor the member list is open: the next unseen mention
// (while there is one), and the newest message with the unread count.
Column {
    id: root
    property SingleTribeCubit cubit
    signal nextMentionAsked()
    signal newestAsked()

    objectName: "scrollButtons"
    spacing: 8
    visible: root.cubit !== null && root.cubit.scrollButtonsShown

    LastSeenMessageScrollButton {
        objectName: "nextMentionButton"
        visible: root.cubit !== null && root.cubit.unseenMentions > 0
        icon: "qrc:/assets/icons/mention_at.svg"
        count: root.cubit ? root.cubit.unseenMentions : 0
        accessibleName: qsTr("Next mention")
        onTapped: root.nextMentionAsked()
    }
    LastSeenMessageScrollButton {
        objectName: "scrollDownButton"
        icon: "qrc:/assets/icons/keyboard_arrow_down.svg"
        count: root.cubit ? root.cubit.room.unreadCount : 0
        accessibleName: qsTr("Newest messages")
        onTapped: root.newestAsked()
    }
}
