import QtQuick
import Tamsel

// The forum's author picture: the anonymous mark for an anonymous author, else the author's
// picture (the placeholder when there is none), `size` square.
Item {
    id: root
    property string imageUrl
    property bool isAnonymous: false
    property real size: 34

    implicitWidth: size
    implicitHeight: size

    AppSVGImage {
        objectName: "anonymousAuthor"
        width: root.size
        height: root.size
        visible: root.isAnonymous
        source: root.isAnonymous ? "qrc:/assets/icons/anonymous.svg" : ""
    }
    PostUserImage {
        anchors.fill: parent
        visible: !root.isAnonymous
        size: root.size
        imageUrl: root.isAnonymous ? "" : root.imageUrl
    }
}
