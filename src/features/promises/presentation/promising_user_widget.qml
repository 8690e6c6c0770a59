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

    PromisingUserImage {
        anonymous: root.anonymous
        picture: root.picture
    }
    PromisingUserName {
        anchors.verticalCenter: parent.verticalCenter
        anonymous: root.anonymous
        name: root.name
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
