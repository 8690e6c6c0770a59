import QtQuick
import Tamsel

// One recovery capsule: its picture with the title below.
Rectangle {
    id: root
    property string title
    property string image
    signal tapped()

    radius: 14
    color: Theme.cardColor
    border.color: Qt.alpha(Theme.primaryColor, 0.2)
    clip: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    CachedImage {
        id: picture
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: parent.height - caption.height - 24
        imageUrl: root.image
        borderRadius: 10
        isSvg: root.image.endsWith(".svg")
    }
    Text {
        id: caption
        objectName: "capsuleTitle"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.Wrap
        font: Theme.font(13, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
