import QtQuick
import Tamsel

// Above the posts of a chosen hashtag: a rounded bar with the hashtag and a close icon, which
// goes back to the category's posts.
Rectangle {
    id: root
    property string hashtag
    signal closeTapped()

    objectName: "forumHashtagHeader"
    height: 40
    radius: 12
    color: Theme.colors.primaryTintLight
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: close.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.hashtag
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(15, 600)
        color: Theme.primaryColor
    }
    Item {
        id: close
        objectName: "forumHashtagClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.onPressAction: root.closeTapped()
        AppSVGImage { anchors.centerIn: parent; width: 16; height: 16; source: "qrc:/assets/icons/close.svg"; tint: Theme.primaryColor }
        MouseArea { anchors.fill: parent; onClicked: root.closeTapped() }
    }
}
