import QtQuick
import Tamsel

// "reply": makes the composer answer this comment.
Text {
    id: root
    property SinglePostCubit cubit
    property int commentId: -1
    property string authorName
    property bool anonymous: false

    objectName: "commentReply"
    text: qsTr("reply")
    textFormat: Text.PlainText
    font: Theme.font(12, 700)
    color: Theme.primaryColor
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.cubit.selectComment(root.commentId, root.authorName, root.anonymous)
    MouseArea { anchors.fill: parent; onClicked: root.cubit.selectComment(root.commentId, root.authorName, root.anonymous) }
}
