import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The header of the code pages (e-mail verification and password recovery): the code
// picture above the instruction.
Column {
    id: root
    readonly property string title: qsTr("Go to your email and enter the code")
    spacing: 16

    AppLottie {
        objectName: "codeAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 135
        source: "qrc:/assets/lottie/otp_code.json"
        loops: LottieAnimation.Infinite
    }

    Text {
        objectName: "headerTitle"
        width: parent.width
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.textTheme.titleLarge.font
        color: Theme.textTheme.titleLarge.color
    }
}
