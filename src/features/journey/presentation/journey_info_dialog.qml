import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// Shown for a locked day: one new day opens with every calendar day.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Be Ready") }
    modal: true
    padding: 20
    x: 30
    width: parent ? parent.width - 60 : 300
    y: parent ? Math.max(10, (parent.height - height) / 2) : 25
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: Theme.colorScheme.onSecondary }

    contentItem: Column {
        spacing: 12
        AppLottie {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: "qrc:/assets/lottie/lock.json"
            loops: LottieAnimation.Infinite
            autoPlay: true
        }
        Text {
            objectName: "dialogTitle"
            width: parent.width
            text: qsTr("Be Ready")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(18, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Text {
            objectName: "dialogMessage"
            width: parent.width
            text: qsTr("New Journey Opened every day")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(14, 400)
            color: Theme.textTheme.titleLarge.color
        }
        CustomButton {
            objectName: "okButton"
            width: parent.width
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
