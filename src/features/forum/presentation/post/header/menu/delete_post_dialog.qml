import QtQuick
import QtQuick.Controls
import Tamsel

// Asks before a post is deleted; stays open (with the server's message as a toast) when the
// delete fails.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: question.text }
    property ForumCubit cubit: null
    property int postId: 0
    property bool ownPost: false

    modal: true
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? Math.max(10, (parent.height - height) / 2) : 25
    background: Rectangle { radius: 16; color: Theme.cardColor }

    contentItem: Column {
        spacing: 16
        AppSVGImage { anchors.horizontalCenter: parent.horizontalCenter; width: 44; height: 44; source: "qrc:/assets/icons/delete_post.svg"; tint: Colours.destructive }
        Text {
            id: question
            width: parent.width
            text: root.ownPost ? qsTr("Do you want to delete your post?")
                               : qsTr("Do you want to delete this post?")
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
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: root.close()
            }
            DeletePostButton {
                width: (parent.width - 12) / 2
                cubit: root.cubit
                postId: root.postId
            }
        }
    }
}
