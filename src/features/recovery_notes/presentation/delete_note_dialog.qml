import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// Asks before a note is deleted: "Cancel" closes, "Confirm" closes and emits `confirmed`.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Delete Note") }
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
            source: "qrc:/assets/lottie/alert.json"
            loops: LottieAnimation.Infinite
            autoPlay: true
        }
        Text {
            objectName: "deleteNoteTitle"
            width: parent.width
            text: qsTr("Delete Note")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Text {
            objectName: "deleteNoteQuestion"
            width: parent.width
            text: qsTr("Are you sure you want to delete this note?")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(13, 400)
            color: Theme.textTheme.titleLarge.color
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "cancelDeleteButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.dismissButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
            CustomButton {
                objectName: "confirmDeleteButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.error
                text: qsTr("Confirm")
                onTap: { root.close(); root.confirmed() }
            }
        }
    }
}
