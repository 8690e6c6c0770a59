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
    CompleteBadge {
        visible: root.watched
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
    }
}
