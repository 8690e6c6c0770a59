import QtQuick
import QtQuick.Controls
import Tamsel

// Asks a moderator before muting, banning or partly banning a post's author.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: question.text }
    property ForumCubit cubit: null
    property int postId: 0
    // "mute", "ban" or "partial_ban"
    property string action: "mute"

    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? Math.max(10, (parent.height - height) / 2) : 25
    background: Rectangle { radius: 16; color: Theme.cardColor }

    contentItem: Column {
        spacing: 16
        PostActionTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            action: root.action
        }
        PostActionContent {
            id: question
            width: parent.width
            action: root.action
        }
        Row {
            width: parent.width
            spacing: 12
            PostUserActions {
                width: (parent.width - 12) / 2
                cubit: root.cubit
                postId: root.postId
                action: root.action
            }
            CustomButton {
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: root.close()
            }
        }
    }
}
