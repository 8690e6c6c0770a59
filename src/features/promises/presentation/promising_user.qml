import QtQuick
import Tamsel

// The author line of a promise: for an anonymous promise the anonymous mark and "Anonymous"
// only, else the picture, the name and an administrator's badge, or any other author's last
// shield.
Row {
    id: root
    property bool anonymous: false
    property string name
    property string picture
    property bool isAdmin: false
    property bool isMale: true
    property bool isBadged: false
    property string badgeName
    // The author's last shield (an asset address); empty for none.
    property string shieldPicture
    spacing: 8

    Rectangle {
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
    Text {
        objectName: "authorName"
        anchors.verticalCenter: parent.verticalCenter
        text: root.anonymous ? qsTr("Anonymous")
                             : (root.name !== "" ? root.name : qsTr("User Name"))
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    AdminBadge {
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.anonymous && root.isAdmin
        isMale: root.isMale
        isBadged: root.isBadged
        badgeName: root.badgeName
    }
    Image {
        objectName: "authorShield"
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.anonymous && !root.isAdmin && root.shieldPicture !== ""
        width: 24
        height: 24
        source: visible ? root.shieldPicture : ""
        sourceSize: Qt.size(72, 72)
        fillMode: Image.PreserveAspectFit
    }
}
