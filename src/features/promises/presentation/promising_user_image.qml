import QtQuick
import Tamsel

// The author's round picture of 40: the anonymous mark for an anonymous promise.
Rectangle {
    id: root
    property bool anonymous: false
    property string picture
    width: 40; height: 40; radius: 20
    color: Qt.alpha(Theme.primaryColor, 0.15)
    AppSVGImage {
        objectName: "anonymousMark"
        width: 40
        height: 40
        visible: root.anonymous
        source: "qrc:/assets/icons/anonymous.svg"
    }
    CachedImage {
        objectName: "authorPicture"
        anchors.fill: parent
        visible: !root.anonymous
        circle: true
        imageUrl: root.anonymous ? "" : root.picture
        localPicture: !root.anonymous && root.picture === "" ? "qrc:/assets/images/profile_place_holder.png" : ""
    }
}
