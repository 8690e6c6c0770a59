import QtQuick
import Tamsel

// The directory's title band: its picture (whose camp lies at the trailing end: it is turned
// round in a left-to-right layout), the back arrow and the title.
Rectangle {
    id: root
    property string title
    width: parent ? parent.width : 360
    height: 72
    color: Colours.tribeSearchField
    radius: 24
    Rectangle { width: parent.width; height: 24; color: parent.color }
    Image {
        objectName: "tribesHeaderPicture"
        anchors.fill: parent
        source: "qrc:/assets/images/tribe_header_bg.png"
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignTop
        mirror: !LayoutMirroring.enabled
        mipmap: true
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        YellowBackArrow {
            anchors.verticalCenter: parent.verticalCenter
            onTapped: Context.popRoute()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: Theme.font(20, 800)
            color: Colours.tribeText
        }
    }
}
