import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The challenges cannot load offline: a Wi-Fi animation, the cup between crossed swords, and
// the reason below.
Item {
    id: root
    implicitHeight: column.implicitHeight + 32
    width: parent ? parent.width : implicitWidth

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 16
        AppLottie {
            objectName: "challengesNoInternetWifi"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/lottie/wifi.json"
            loops: LottieAnimation.Infinite
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 140
            Image {
                anchors.centerIn: parent
                width: 140
                height: 140
                source: "qrc:/assets/images/swords.png"
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(280, 280)
            }
            AppLottie {
                objectName: "challengesNoInternetCup"
                anchors.centerIn: parent
                width: 96
                height: 96
                source: "qrc:/assets/lottie/cup.json"
                loops: LottieAnimation.Infinite
            }
        }
        Text {
            width: parent.width
            text: qsTr("Challenges Require Internet")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
