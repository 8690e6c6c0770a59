import QtQuick
import Tamsel

// Who wrote a comment: the round picture and the name as a post card shows them.
Row {
    id: root
    property string picture
    property string name
    property bool anonymous: false
    spacing: 8
    ForumPostUserImage {
        id: image
        anchors.verticalCenter: parent.verticalCenter
        imageUrl: root.picture
        isAnonymous: root.anonymous
        size: root.anonymous ? 30 : 34
    }
    PostUserNameWidget {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - image.width - root.spacing
        name: root.name
        anonymous: root.anonymous
    }
}
