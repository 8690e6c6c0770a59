import QtQuick
import QtQuick.Controls
import Tamsel

// A message's options: the reactions list, copy, the author's actions, editing the pin of one's
// own pinned message, pin or unpin; each entry (its icon and label) only as the room offers it
// (messageOptions). `roomActions` opens the page's pin dialog, member sheet and reactions
// sheet.
TribeMessageActionsAnchor {
    id: root
    objectName: "messageOptionsMenu"
    property SingleTribeCubit cubit
    property string messageId
    property var roomActions: null
    // {reactions, copy, settings, edit, pin, unpin}, read as the menu opens.
    property var options: ({})

    // Opens for a message of a list, under the bubble of its row `row` (where a tap asked for it).
    function openFor(messageId, row) {
        root.messageId = messageId
        root.options = cubit ? cubit.messageOptions(messageId) : ({})
        root.parent = row
        root.anchorItem = bubbleOf(row) || row
        open()
    }
    function bubbleOf(item) {
        if (item.objectName === "messageBubble")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = bubbleOf(item.children[i])
            if (found)
                return found
        }
        return null
    }

    PopupAccessibleName { popup: root; name: qsTr("Message options") }

    TribeMessageOptionsMenuTile {
        objectName: "reactionsOption"
        iconSource: "qrc:/assets/icons/like.svg"
        visible: root.options.reactions === true && root.roomActions !== null
        text: qsTr("Reactions List")
        onTriggered: root.roomActions.openReactions(root.messageId)
    }
    TribeMessageOptionsMenuTile {
        objectName: "copyOption"
        iconSource: "qrc:/assets/icons/copy_post.svg"
        visible: root.options.copy === true
        text: qsTr("Copy")
        onTriggered: root.cubit.room.copyMessage(root.messageId)
    }
    TribeMessageOptionsMenuTile {
        objectName: "settingsOption"
        iconSource: "qrc:/assets/icons/more_options.svg"
        visible: root.options.settings === true && root.roomActions !== null
        text: qsTr("Settings")
        onTriggered: root.roomActions.openMember(root.options.authorId, root.options.authorName, root.messageId)
    }
    TribeMessageOptionsMenuTile {
        objectName: "editPinOption"
        iconSource: "qrc:/assets/icons/edit_post.svg"
        visible: root.options.edit === true && root.roomActions !== null
        text: qsTr("Edit")
        onTriggered: root.roomActions.openPin(root.messageId, true)
    }
    TribeMessageOptionsMenuTile {
        objectName: "pinOption"
        iconSource: "qrc:/assets/icons/pin_post.svg"
        visible: root.options.pin === true || root.options.unpin === true
        text: root.options.unpin === true ? qsTr("Unpin") : qsTr("Pin")
        onTriggered: {
            if (root.options.unpin === true || root.roomActions === null)
                root.cubit.togglePin(root.messageId)
            else
                root.roomActions.openPin(root.messageId, false)
        }
    }
}
