import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// One video card: the thumbnail with the play mark and the heart, and the title below.
Item {
    id: root

    property string title
    property string thumbnail
    property bool liked
    signal opened()
    signal likeTapped()

    objectName: "recoveryVideoCard"

    DropShadow {
        anchors.fill: card
        source: card
        radius: 4
        samples: 9
        color: Theme.capsulesShadowColor
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 12
        color: Theme.cardColor
    }

    MouseArea {
        objectName: "recoveryVideoOpen"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: root.opened()
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened()
    }

    Item {
        id: thumb
        objectName: "recoveryVideoThumbnail"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 6
        height: parent.height - titleText.height - 18

        // Without its picture the card shows the placeholder, with the play mark over it.
        CachedImage {
            anchors.fill: parent
            imageUrl: root.thumbnail
            borderRadius: 10
        }
        AppSVGImage {
            anchors.centerIn: parent
            width: 36
            height: 36
            source: "qrc:/assets/icons/play.svg"
        }
        Item {
            objectName: "recoveryLikeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            width: 36
            height: 36
            Accessible.role: Accessible.Button
            Accessible.name: root.liked ? qsTr("Unlike") : qsTr("Like")
            Accessible.onPressAction: root.likeTapped()

            AppSVGImage {
                objectName: root.liked ? "heartFilled" : "heartOutlined"
                anchors.centerIn: parent
                width: 20
                height: 20
                source: root.liked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.likeTapped()
            }
        }
    }

    Text {
        id: titleText
        objectName: "recoveryVideoTitle"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        height: Math.ceil(fontMetrics.height * 2)
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
        font: Theme.font(12, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    FontMetrics { id: fontMetrics; font: titleText.font }
}
