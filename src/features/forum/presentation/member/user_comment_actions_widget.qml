import QtQuick
import Tamsel

// A member's comment's likes, and "View Post", which opens the post it belongs to.
Item {
    id: root
    property int likesCount: 0
    property int postId: -1
    height: Math.max(likes.implicitHeight, viewPost.implicitHeight)
    Row {
        id: likes
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppSVGImage {
            objectName: "userCommentHeart"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            source: "qrc:/assets/icons/heart_outlined.svg"
            tint: Theme.hintColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.likesCount)
            textFormat: Text.PlainText
            font: Theme.font(10, 400)
            color: Theme.hintColor
        }
    }
    Row {
        id: viewPost
        objectName: "viewPost"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Accessible.role: Accessible.Button
        Accessible.name: viewPostText.text
        Accessible.onPressAction: Context.pushNamed("/single-post", root.postId)
        Text {
            id: viewPostText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("View Post")
            textFormat: Text.PlainText
            font: Theme.font(12, 500)
            color: Theme.primaryColor
        }
        DirectionalIcon {
            objectName: "viewPostArrow"
            anchors.verticalCenter: parent.verticalCenter
            tint: Theme.primaryColor
        }
    }
    MouseArea { anchors.fill: viewPost; onClicked: Context.pushNamed("/single-post", root.postId) }
}
