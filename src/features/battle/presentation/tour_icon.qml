import QtQuick
import Tamsel

// A tour's icon in its own colours: the icon in the main colour on a tile of the second.
Rectangle {
    id: root
    property var tour
    width: 52
    height: 52
    radius: width * 0.27
    color: tour ? tour.secondColor : "transparent"
    AppSVGImage {
        anchors.centerIn: parent
        width: parent.width * 0.58
        height: width
        source: root.tour ? root.tour.icon : ""
        tint: root.tour ? root.tour.mainColor : "transparent"
    }
}
