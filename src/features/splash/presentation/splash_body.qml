import QtQuick
import Tamsel

// Full-screen background with the logo centred in a box of half the screen each way. The
// splash is shown once: its pictures are not kept in the shared picture cache, so they go
// with the page instead of staying beside the next page's (some 3 MB at the window's size).
Item {
    id: body

    Image {
        objectName: "splashBackground"
        anchors.fill: parent
        source: "qrc:/assets/images/splash_backgroud.png"
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        sourceSize: Qt.size(body.width, body.height)
        cache: false
        smooth: true
    }

    Image {
        objectName: "splashLogo"
        anchors.centerIn: parent
        width: body.width / 2
        height: body.height / 2
        source: "qrc:/assets/images/splash_logo.png"
        fillMode: Image.PreserveAspectFit
        // Twice the side that limits the fit: given both sides of its tall box, the square
        // drawing was drawn to cover it (690 x 690 on a phone-sized window, 1.9 MB).
        sourceSize: PictureEffects.drawnSize(source, width, height, fillMode)
        cache: false
        smooth: true
    }
}
