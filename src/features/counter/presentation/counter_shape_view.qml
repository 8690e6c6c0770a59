import QtQuick
import Tamsel

// The counter shape: a fill that rises from the bottom with the days over the ring
// maximum, under the chosen shape's picture.
Item {
    id: root
    property real fillRatio: 0
    property url image
    implicitWidth: ScreenUtil.w(216)
    implicitHeight: implicitWidth

    Rectangle {
        objectName: "counterFill"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height * Math.min(Math.max(root.fillRatio, 0), 1)
        color: Theme.primaryColor
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.primaryColor, 0.2)
        Image {
            anchors.fill: parent
            source: root.image
            fillMode: Image.Stretch
            sourceSize.width: width
            sourceSize.height: height
        }
    }
}
