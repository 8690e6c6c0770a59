import QtQuick
import Tamsel

// A round floating button of the room with a count badge (none at 0).
Item {
    id: root
    // The icon, drawn in the primary colour.
    property url icon
    property int count: 0
    property string accessibleName
    signal tapped()

    width: 40
    height: 56
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.bottom: parent.bottom
        width: 40
        height: 40
        radius: 20
        color: Colours.scrollButton
        border.width: 2
        border.color: Theme.primaryColor
        AppSVGImage {
            objectName: "scrollButtonIcon"
            anchors.centerIn: parent
            width: 24
            height: 24
            source: root.icon
            tint: Theme.primaryColor
        }
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
    Rectangle {
        objectName: "badge"
        visible: root.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: Math.max(24, badgeText.implicitWidth + 8)
        height: 24
        radius: 12
        color: Theme.primaryColor
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: root.count
            font.pixelSize: 10
            font.weight: Font.ExtraBold
            color: Colours.onAccent
        }
    }
}
