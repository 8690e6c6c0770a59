import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// Before a first post: the questionnaire must be answered.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: message.text }
    signal accepted()

    modal: true
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? Math.max(10, (parent.height - height) / 2) : 25
    background: Rectangle { radius: 16; color: Theme.cardColor }

    contentItem: Column {
        spacing: 16
        AppLottie {
            objectName: "completeInfoAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/lottie/warning.json"
            loops: LottieAnimation.Infinite
        }
        Text {
            id: message
            width: parent.width
            text: qsTr("You should complete your info to be able to help you perfectly")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(15, 500)
            color: Theme.colors.strongText
        }
        CustomButton {
            objectName: "completeInfoOk"
            width: parent.width
            text: qsTr("Ok")
            onTap: { root.close(); root.accepted() }
        }
    }
}
