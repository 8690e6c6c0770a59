import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The challenges cannot load offline: a Wi-Fi animation, the cup between two swords, and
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
        // The cup between two swords.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 72
                source: "qrc:/assets/images/left_sword.png"
                fillMode: Image.PreserveAspectFit
            }
            AppLottie {
                objectName: "challengesNoInternetCup"
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                source: "qrc:/assets/lottie/cup.json"
                loops: LottieAnimation.Infinite
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 72
                source: "qrc:/assets/images/right_word.png"
                fillMode: Image.PreserveAspectFit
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
