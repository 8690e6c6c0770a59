import QtQuick
import QtQuick.Controls
import Tamsel

// The posting limit: the days, hours and minutes until posting is possible again, as counted
// when the dialog was asked for.
ForumNoticeDialog {
    id: root
    objectName: "postsLimitDialog"
    property var left: [0, 0, 0]

    picture: Image {
        width: 178
        height: 139
        source: "qrc:/assets/images/posts_limit.png"
        sourceSize: Qt.size(356, 278)
        smooth: true
    }
    text: qsTr("You have reached the limit of posts allowed to be published in this section within a certain period. You can post here again after")

    PostLimitTimeWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        timeLeft: root.left
    }
}
