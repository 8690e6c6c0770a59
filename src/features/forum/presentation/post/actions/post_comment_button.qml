import QtQuick
import Tamsel

// A post's comment button: the comment mark and the number of comments. A tap gives `tapped()`.
Item {
    id: root
    property int commentsCount: 0
    signal tapped()

    objectName: "postComments"
    width: commentRow.implicitWidth
    height: 28
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Comments %1").arg(commentCount.text)
    Accessible.onPressAction: root.tapped()
    Row {
        id: commentRow
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppSVGImage {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/assets/icons/comment.svg"
            tint: Colours.secondaryText
        }
        Text {
            id: commentCount
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.commentsCount)
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.colors.mutedText
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
