import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// The daily follow-up needs the internet.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Internet required for follow up") }
    modal: true
    x: 24
    width: parent ? parent.width - 48 : 312
    y: parent ? (parent.height - height) / 2 : 200
    padding: 20
    background: Rectangle { color: Theme.cardColor; radius: 16 }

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
            objectName: "internetRequiredText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Internet required for follow up")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        CustomButton {
            objectName: "internetRequiredOk"
            width: parent.width
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
