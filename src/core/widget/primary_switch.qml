import QtQuick
import QtQuick.Controls
import Tamsel

// A switch in the primary colour: thumb and track (the track at 20 % opacity) in the primary
// colour when on, in grey when off.
Switch {
    id: root
    readonly property color shade: root.checked ? Theme.primaryColor : Colours.grey

    indicator: Item {
        implicitWidth: 44
        implicitHeight: 28
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        width: implicitWidth
        height: implicitHeight
        Rectangle {
            objectName: "switchTrack"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 16
            radius: height / 2
            color: Qt.alpha(root.shade, 0.2)
        }
        Rectangle {
            objectName: "switchThumb"
            anchors.verticalCenter: parent.verticalCenter
            x: root.visualPosition * (parent.width - width)
            width: 22
            height: 22
            radius: width / 2
            color: root.shade
        }
    }
}
