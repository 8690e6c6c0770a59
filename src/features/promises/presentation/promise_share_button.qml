import QtQuick
import Tamsel

// The share icon.
Image {
    id: root
    signal tap()
    objectName: "shareButton"
    width: 20; height: 20
    source: "qrc:/assets/icons/share.svg"
    sourceSize: Qt.size(40, 40)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Share")
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
