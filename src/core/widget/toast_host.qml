import QtQuick
import Tamsel

// Shows the toasts of a queue, newest at the bottom. `model` is a list model (or an array)
// whose rows carry `message` (text) and `state` (a ToastStates value); the queue decides
// how long each row stays.
//
// The host covers the whole window in the popups' overlay, above every dialog and sheet, and
// takes no input: an enabled item there is where the overlay meets a wheel turned over an
// open modal sheet, and the overlay swallows it as a turn outside the sheet, so the sheet's
// content never scrolls under a real mouse.
Item {
    id: root
    property var model
    anchors.fill: parent
    enabled: false

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: Math.min(parent.width - 48, 420)
        spacing: 8
        Repeater {
            model: root.model
            Rectangle {
                id: toast
                required property var modelData
                required property int index
                readonly property string message: modelData.message !== undefined ? modelData.message : ""
                readonly property int kind: modelData.state !== undefined ? modelData.state : ToastStates.Info
                objectName: "toast"
                width: parent.width
                height: label.implicitHeight + 20
                Accessible.role: Accessible.AlertMessage
                Accessible.name: message
                radius: 8
                color: Theme.toastColor(kind)
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: parent.width - 24
                    text: toast.message
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font: Theme.font(ScreenUtil.sp(14), 500)
                    color: Colours.onAccent
                }
            }
        }
    }
}
