import QtQuick
import Tamsel

// Full-screen background with the logo centred in a box of half the screen each way.
Item {
    id: body

    Image {
        objectName: "splashBackground"
        anchors.fill: parent
        source: "qrc:/assets/images/splash_backgroud.svg"
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        sourceSize: Qt.size(body.width, body.height)
        smooth: true
    }

    Image {
        objectName: "splashLogo"
        anchors.centerIn: parent
        width: body.width / 2
        height: body.height / 2
        source: "qrc:/assets/images/splash_logo.svg"
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
    }
}
