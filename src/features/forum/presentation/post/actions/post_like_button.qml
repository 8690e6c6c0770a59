import QtQuick
import Tamsel

// A post's like button: the filled red heart when the member likes the post, else the
// outlined one, and the number of likes. A tap gives `tapped()`.
Item {
    id: root
    property bool liked: false
    property int likesCount: 0
    signal tapped()

    objectName: "postLike"
    width: likeRow.implicitWidth
    height: 28
    Accessible.role: Accessible.Button
    Accessible.name: (root.liked ? qsTr("Unlike") : qsTr("Like")) + " " + likeCount.text
    Accessible.onPressAction: root.tapped()
    Row {
        id: likeRow
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppSVGImage {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: root.liked ? "qrc:/assets/icons/heart_fill.svg" : "qrc:/assets/icons/heart_line.svg"
            tint: root.liked ? Colours.liked : Colours.secondaryText
        }
        Text {
            id: likeCount
            objectName: "postLikeCount"
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.likesCount)
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.colors.mutedText
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
