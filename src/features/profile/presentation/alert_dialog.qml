import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// A centred dialog with an animation, a title, an optional text or content and two buttons:
// "Cancel" closes it, the other one emits `confirmed`.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: heading !== "" ? heading : message }
    property url animation: "qrc:/assets/lottie/alert.json"
    property string heading
    property string message
    property string confirmText: qsTr("Confirm")
    property color confirmColor: Colours.error
    property bool busy: false
    default property alias extra: extraHolder.data
    signal confirmed()

    modal: true
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? Math.max(10, (parent.height - height) / 2) : 25
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: Theme.colorScheme.onSecondary }

    contentItem: Column {
        spacing: 14
        AppLottie {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: root.animation
            loops: LottieAnimation.Infinite
            autoPlay: true
        }
        Text {
            objectName: "dialogTitle"
            width: parent.width
            visible: text.length > 0
            text: root.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Text {
            objectName: "dialogMessage"
            width: parent.width
            visible: text.length > 0
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(13, 400)
            color: Theme.textTheme.titleLarge.color
        }
        Column {
            id: extraHolder
            width: parent.width
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "cancelButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.dismissButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
            CustomButton {
                objectName: "confirmButton"
                width: (parent.width - 10) / 2
                fillColor: root.confirmColor
                text: root.confirmText
                isLoading: root.busy
                onTap: root.confirmed()
            }
        }
    }
}
