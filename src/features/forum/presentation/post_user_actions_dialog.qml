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
        AnimatedImage {
            id: picture
            objectName: "memberActionPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: root.action === "mute" ? "qrc:/assets/gifs/mute.gif"
                  : root.action === "ban" ? "qrc:/assets/gifs/block.gif" : "qrc:/assets/gifs/stop.gif"
            fillMode: Image.PreserveAspectFit
            playing: pictureGate.running
            PlaybackGate { id: pictureGate; target: picture }
        }
        Text {
            id: question
            width: parent.width
            text: root.action === "mute" ? qsTr("Are you sure you want to mute this user ?")
                : root.action === "ban" ? qsTr("Are you sure you want to permanent ban this user ?")
                : qsTr("Are you sure you want to partial ban this user ?")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(16, 600)
            color: Theme.colors.strongText
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "memberActionConfirm"
                width: (parent.width - 12) / 2
                text: root.action === "mute" ? qsTr("Mute") : qsTr("Ban")
                fillColor: Colours.destructive
                isLoading: root.cubit !== null && root.cubit.actingOnMember
                onTap: root.cubit.actOnAuthor(root.postId, root.action)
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
