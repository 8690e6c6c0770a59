import QtQuick
import Tamsel

// The confirm button of a moderator's confirmation: "Mute", or "Ban" for either ban; busy
// while the action goes out, else it acts on the post's author.
CustomButton {
    id: root
    property ForumCubit cubit: null
    property int postId: 0
    property string action: "mute"
    objectName: "memberActionConfirm"
    text: action === "mute" ? qsTr("Mute") : qsTr("Ban")
    fillColor: Colours.destructive
    isLoading: root.cubit !== null && root.cubit.actingOnMember
    onTap: root.cubit.actOnAuthor(root.postId, root.action)
}
