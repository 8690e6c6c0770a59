import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// One advantage of a verified account: an icon and its text.
Item {
    id: root
    property url icon
    property string text

    width: parent ? parent.width : 328
    implicitHeight: Math.max(iconBox.height, label.implicitHeight) + 28

    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 12
        color: Theme.cardColor
    }
    Rectangle {
        id: iconBox
        anchors.left: parent.left
        anchors.leftMargin: 14
        width: 44
        height: 44
        radius: 22
        anchors.verticalCenter: parent.verticalCenter
        color: Colours.infoCardBackground
        AppSVGImage {
            anchors.centerIn: parent
            width: 24
            height: 24
            source: root.icon
            tint: Theme.primaryColor
        }
    }
    Text {
        id: label
        objectName: "infoText"
        anchors.left: iconBox.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(13, 500)
        color: Theme.textTheme.titleLarge.color
    }
}
