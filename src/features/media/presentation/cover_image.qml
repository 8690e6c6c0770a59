import QtQuick
import Tamsel

// A rounded cover picture; when watched it is darkened and carries the check badge.
Item {
    id: root
    property string imageUrl
    property bool watched: false
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.colors.shimmerBase
    }
    CachedImage {
        anchors.fill: parent
        imageUrl: root.imageUrl
        borderRadius: 10
        overlayColor: root.watched ? Colours.pictureShade : "transparent"
    }
    Rectangle {
        objectName: "completeBadge"
        visible: root.watched
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 25
        height: 25
        radius: 6
        color: Theme.primaryColor
        AppSVGImage {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: "qrc:/assets/icons/completed_check.svg"
            tint: Colours.onAccent
        }
    }
}
