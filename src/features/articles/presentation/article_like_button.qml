import QtQuick
import Tamsel

// The heart over an article's picture. It keeps its own mark, starting from `liked`, and
// flips it at once on a tap; `toggled` carries the new value for the holder to send.
Item {
    id: root
    property bool liked: false
    property bool shownLiked: liked
    signal toggled(bool liked)

    objectName: "articleLikeButton"
    implicitWidth: 40
    implicitHeight: 40
    onLikedChanged: shownLiked = liked

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: shownLiked
    Accessible.name: qsTr("Like")
    Accessible.onPressAction: root.tap()

    function tap() {
        shownLiked = !shownLiked
        toggled(shownLiked)
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Colours.likeButtonBackground
    }
    AppSVGImage {
        anchors.centerIn: parent
        width: 22
        height: 22
        source: root.shownLiked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
        tint: root.shownLiked ? Colours.liked : Colours.onAccent
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
