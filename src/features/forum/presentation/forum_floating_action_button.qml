import QtQuick
import Tamsel

// The round button over the forum that starts a new post.
Rectangle {
    id: root
    signal tap()

    objectName: "forumWritePost"
    width: 56
    height: 56
    radius: 28
    color: Theme.primaryColor
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Write a post")
    Accessible.onPressAction: root.tap()
    AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/forum_pen.svg"; tint: Colours.onAccent }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
