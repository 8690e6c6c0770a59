import QtQuick
import Tamsel

// A tribe's badge in the war flow: the sample badge picture in a teal-to-green frame.
Rectangle {
    id: root
    property real size: 80
    width: size
    height: size
    radius: size * 0.15
    gradient: Gradient {
        GradientStop { position: 0; color: Colours.tribeGradientStart }
        GradientStop { position: 1; color: Colours.tribeGradientEnd }
    }
    Image {
        anchors.fill: parent
        anchors.margins: root.size * 0.1
        source: "qrc:/assets/icons/app_logo.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
