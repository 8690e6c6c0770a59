import QtQuick
import Tamsel

// The picture behind a tribe room's messages (the room, its pins, a member's messages, the
// universal chat): the night pattern stretched over the room's dark blue, or the light
// pattern covering the page.
Rectangle {
    // Off: the page's plain colour alone (a page still loading).
    property bool pictureShown: true
    color: Colours.roomBackground

    Image {
        objectName: "roomBackgroundPicture"
        anchors.fill: parent
        visible: parent.pictureShown
        source: Theme.darkMode ? "qrc:/assets/images/tribes_chat_dark_bg.jpg" : "qrc:/assets/images/tribe_bg.png"
        fillMode: Theme.darkMode ? Image.Stretch : Image.PreserveAspectCrop
        // Decoded at the size it is drawn, not the picture's own.
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        asynchronous: true
        Accessible.ignored: true
    }
}
