import QtQuick
import QtQuick.Controls
import Tamsel

// Asks `message` with "No" and "Yes"; `answered(true)` only for "Yes". The caller leaves the
// page on true.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: message }
    property string message
    signal answered(bool result)

    modal: true
    padding: ScreenUtil.w(20)
    x: ScreenUtil.w(15)
    width: parent ? parent.width - 2 * ScreenUtil.w(15) : 330
    y: parent ? (parent.height - height) / 2 : 25
    closePolicy: Popup.CloseOnEscape
    onRejected: answered(false)

    contentItem: Column {
        spacing: 20
        Text {
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.textTheme.titleLarge.font
            color: Theme.textTheme.titleLarge.color
        }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(10)
            CustomButton {
                objectName: "noButton"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("No")
                onTap: { root.close(); root.answered(false) }
            }
            CustomButton {
                objectName: "yesButton"
                width: (parent.width - parent.spacing) / 2
                fillColor: Colours.error
                text: qsTr("Yes")
                onTap: { root.close(); root.answered(true) }
            }
        }
    }
}
