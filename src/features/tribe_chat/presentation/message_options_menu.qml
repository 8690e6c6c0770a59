import QtQuick
import QtQuick.Controls
import Tamsel

// A message's options: the reactions list, reply, copy, the author's actions, editing the pin
// of one's own pinned message, pin or unpin, and a quick reaction or the whole emoji table;
// each entry only as the room offers it (messageOptions). `roomActions` opens the room page's pin dialog, member
// sheet, reactions sheet and emoji picker.
Menu {
    id: root
    objectName: "messageOptionsMenu"
    property SingleTribeCubit cubit
    property string messageId
    property var roomActions: null
    // {reactions, copy, settings, edit, pin, unpin}, read when the menu opens.
    property var options: ({})
    onAboutToShow: options = cubit ? cubit.messageOptions(messageId) : ({})

    // Opens for a message of a list, over its row `row` (where a tap on it asked for it).
    function openFor(messageId, row) {
        root.messageId = messageId
        root.parent = row
        open()
    }

    PopupAccessibleName { popup: root; name: qsTr("Message options") }

    MenuItem {
        objectName: "reactionsOption"
        icon.source: "qrc:/assets/icons/like.svg"
        visible: root.options.reactions === true && root.roomActions !== null
        height: visible ? implicitHeight : 0
        text: qsTr("Reactions List")
        onTriggered: root.roomActions.openReactions(root.messageId)
    }
    MenuItem {
        objectName: "replyOption"
        text: qsTr("Reply")
        onTriggered: root.cubit.room.selectReply(root.messageId)
    }
    MenuItem {
        objectName: "copyOption"
        icon.source: "qrc:/assets/icons/copy_post.svg"
        visible: root.options.copy === true
        height: visible ? implicitHeight : 0
        text: qsTr("Copy")
        onTriggered: root.cubit.room.copyMessage(root.messageId)
    }
    MenuItem {
        objectName: "settingsOption"
        icon.source: "qrc:/assets/icons/more_options.svg"
        visible: root.options.settings === true && root.roomActions !== null
        height: visible ? implicitHeight : 0
        text: qsTr("Settings")
        onTriggered: root.roomActions.openMember(root.options.authorId, root.options.authorName, root.messageId)
    }
    MenuItem {
        objectName: "editPinOption"
        icon.source: "qrc:/assets/icons/edit_post.svg"
        visible: root.options.edit === true && root.roomActions !== null
        height: visible ? implicitHeight : 0
        text: qsTr("Edit")
        onTriggered: root.roomActions.openPin(root.messageId, true)
    }
    MenuItem {
        objectName: "pinOption"
        icon.source: "qrc:/assets/icons/pin_post.svg"
        visible: root.options.pin === true || root.options.unpin === true
        height: visible ? implicitHeight : 0
        text: root.options.unpin === true ? qsTr("Unpin") : qsTr("Pin")
        onTriggered: {
            if (root.options.unpin === true || root.roomActions === null)
                root.cubit.togglePin(root.messageId)
            else
                root.roomActions.openPin(root.messageId, false)
        }
    }
    // Wraps within the menu's width, so that the button of the whole table always shows.
    Flow {
        objectName: "quickReactions"
        width: root.availableWidth
        padding: 8
        spacing: 6
        readonly property int selectedId: root.cubit && root.opened ? root.cubit.reactions.selectedEmojiId(root.messageId) : 0
        Repeater {
            model: root.cubit ? root.cubit.reactions.reactionEmojis(false) : []
            delegate: Rectangle {
                id: quick
                required property var modelData
                width: 28
                height: 28
                radius: 6
                color: modelData.id === parent.selectedId
                       ? Colours.selectedOption : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.emoji
                Accessible.onPressAction: pickQuick()
                function pickQuick() {
                    root.cubit.reactions.pickEmoji(root.messageId, modelData.id)
                    root.close()
                }
                Text {
                    anchors.centerIn: parent
                    text: quick.modelData.shown
                    font.pixelSize: 20
                    color: Colours.text
                }
                // (A mouse area: the menu closes on this tap, and the release must not reach the
                // bubble under it.)
                MouseArea {
                    anchors.fill: parent
                    onClicked: quick.pickQuick()
                }
            }
        }
        // The whole table of emoji.
        Rectangle {
            objectName: "moreReactions"
            visible: root.roomActions !== null
            width: 28
            height: 28
            radius: 14
            color: Colours.brandAccent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("More reactions")
            Accessible.onPressAction: openAll()
            function openAll() {
                root.close()
                root.roomActions.openEmojis(root.messageId, true)
            }
            Text {
                anchors.centerIn: parent
                text: "+"
                color: Colours.onAccent
                font: Theme.font(18, 700)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: parent.openAll()
            }
        }
    }
}
