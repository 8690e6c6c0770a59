import QtQuick
import Tamsel

// The filled or outlined heart and the number of likes.
Item {
    id: root
    property bool liked: false
    property int likesCount: 0
    signal tap()

    objectName: "likeButton"
    width: likeRow.implicitWidth
    height: likeRow.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Like")
    Accessible.onPressAction: root.tap()
    Row {
        id: likeRow
        spacing: 4
        // The outline asset is white: tinted so that it shows on the light card.
        AppSVGImage {
            objectName: "likeHeart"
            width: 20; height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: root.liked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
            tint: root.liked ? Colours.liked : Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "likesCount"
            text: root.likesCount
            font: Theme.cairoFont(13, 600)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
