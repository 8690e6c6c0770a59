import QtQuick
import Tamsel

// The war flow's green button: crossed swords and a title ("Start War" by default).
Rectangle {
    id: root
    property string title: qsTr("Start War")
    signal tapped()
    implicitWidth: 200
    implicitHeight: 76
    radius: 12
    gradient: Gradient {
        GradientStop { position: 0; color: Colours.warButtonTop }
        GradientStop { position: 1; color: Colours.warButtonBottom }
    }
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()
    Row {
        anchors.centerIn: parent
        spacing: 8
        AppSVGImage {
            objectName: "startWarSwords"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            source: "qrc:/assets/icons/swords_svg.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: Theme.font(16, 800)
            color: Colours.onAccent
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
