import QtQuick
import Tamsel

// A grey pill with a picture and a number: a tribe's cups (the yellow cup), or its members
// and capacity (the group picture). `stacked` puts the picture above the number.
Rectangle {
    id: root
    property string text
    property url icon: "qrc:/assets/icons/yellow_cup.svg"
    property color iconTint: "transparent"
    property bool stacked: false

    implicitWidth: grid.implicitWidth + 16
    implicitHeight: stacked ? grid.implicitHeight + 8 : 28
    // Fully rounded, standing or lying.
    radius: Math.min(width, height) / 2
    color: Colours.cupsPill
    Accessible.name: text

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: root.stacked ? 1 : 2
        columnSpacing: 4
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        AppSVGImage {
            objectName: "cupsPillImage"
            width: 16
            height: 16
            source: root.icon
            tint: root.iconTint
        }
        Text {
            text: root.text
            textFormat: Text.PlainText
            font: Theme.font(13, 800)
            color: Colours.onAccent
        }
    }
}
