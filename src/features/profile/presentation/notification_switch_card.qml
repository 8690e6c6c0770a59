import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// One switch of the notification settings: icon, title, subtitle and the switch. The
// switch shows `checked` and only reports taps; the holder decides what changes.
Item {
    id: root
    property url icon
    property string title
    property string subtitle
    property bool checked
    signal switchTapped()

    width: parent ? parent.width : 328
    implicitHeight: content.implicitHeight + 28

    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 12
        color: Theme.cardColor
    }
    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        implicitHeight: Math.max(iconBox.height, texts.implicitHeight, toggle.implicitHeight)
        Rectangle {
            id: iconBox
            width: 40
            height: 40
            radius: 10
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: Colours.infoCardBackground
            AppSVGImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: root.icon
                tint: Theme.primaryColor
            }
        }
        Column {
            id: texts
            anchors.left: iconBox.right
            anchors.leftMargin: 12
            anchors.right: toggle.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                objectName: "cardTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(15, 700)
                color: Theme.textTheme.titleLarge.color
            }
            Text {
                objectName: "cardSubtitle"
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(12, 400)
                color: Colours.captionText
            }
        }
        Switch {
            id: toggle
            objectName: "cardSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
            checked: root.checked
            Accessible.name: root.title
            Accessible.description: root.subtitle
            onClicked: root.switchTapped()
        }
    }
}
