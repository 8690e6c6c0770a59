import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The forum bar's way to the posts waiting for review: a small rounded, shadowed button with
// the shields icon, shown only to members who may edit posts.
Item {
    id: root
    signal tap()

    objectName: "forumPendingPosts"
    visible: CurrentUser.signedIn && CurrentUser.can("community.post", "edit")
    width: 36
    height: 36
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Pending posts")
    Accessible.onPressAction: root.tap()
    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 10
        color: Theme.cardColor
    }
    AppSVGImage { anchors.centerIn: parent; width: 20; height: 20; source: "qrc:/assets/icons/shields.svg"; tint: Theme.primaryColor }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
