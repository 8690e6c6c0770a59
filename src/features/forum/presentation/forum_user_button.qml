import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The forum bar's way to the member's own page, drawn as the pending posts button.
Item {
    id: root
    signal tap()

    objectName: "forumMyPage"
    width: 36
    height: 36
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("My page")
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
    AppSVGImage { anchors.centerIn: parent; width: 20; height: 20; source: "qrc:/assets/icons/forum_user.svg"; tint: Theme.primaryColor }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
