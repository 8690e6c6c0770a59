import QtQuick
import QtQuick.Controls
import Tamsel

// A tappable time box: shows `hour`:`minute` in the device's time format with the clock
// icon; a tap opens a time picker on the shown time. A picked time goes to `picked`;
// dismissing the picker changes nothing.
Rectangle {
    id: root
    property int hour: 0
    property int minute: 0
    property string accessibleName
    signal picked(int hour, int minute)

    implicitWidth: parent ? parent.width : 160
    implicitHeight: 44
    radius: 8
    color: Theme.colorScheme.onSecondary
    border.color: Theme.hintColor
    border.width: 0.5

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName + " " + label.text
    Accessible.onPressAction: picker.show(hour, minute)

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: icon.left
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        text: FormKit.timeText(root.hour, root.minute)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(12, 400)
        color: Theme.textTheme.titleLarge.color
    }
    AppSVGImage {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: "qrc:/assets/icons/promises_time_icon.svg"
    }
    MouseArea {
        anchors.fill: parent
        objectName: "timeFieldArea"
        onClicked: picker.show(root.hour, root.minute)
    }

    HourMinuteDialog {
        id: picker
        objectName: "timePicker"
        parent: Overlay.overlay
        onPicked: (hour, minute) => root.picked(hour, minute)
    }
}
