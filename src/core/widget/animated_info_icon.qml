import QtQuick
import Tamsel

// An information icon that pulses (its scale 1.0 to 1.2 and back, one second each way, for as
// long as it is shown) and runs `tap` when pressed.
Item {
    id: root
    property real size: 30
    property color color: Colours.brandAccent
    property string accessibleName: qsTr("Guides and Rules")
    signal tap()

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tap()

    AppSVGImage {
        id: icon
        objectName: "infoIcon"
        anchors.centerIn: parent
        width: root.size * 0.8
        height: width
        source: "qrc:/assets/icons/info.svg"
        tint: root.color
        SequentialAnimation on scale {
            running: pulseGate.running
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 1.2; duration: 1000 }
            NumberAnimation { from: 1.2; to: 1.0; duration: 1000 }
        }
    }
    PlaybackGate { id: pulseGate; target: root }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
