import QtQuick
import Tamsel

// The tribes' back button: the yellow arrow picture, pointing to the leading edge (the picture
// points right, as Arabic reads; it is turned round in a left-to-right layout).
Item {
    id: root
    // The picture's side; the button around it takes taps a little beyond it.
    property real size: 24
    signal tapped()
    width: 40
    height: 40
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: root.tapped()

    Image {
        objectName: "yellowBackArrowImage"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        source: "qrc:/assets/icons/right_arrow.png"
        sourceSize: Qt.size(width * 3, height * 3)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mirror: !LayoutMirroring.enabled
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
