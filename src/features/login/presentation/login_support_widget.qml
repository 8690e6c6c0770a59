import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The help entry at the top of the login page: opens the guests' questions.
Row {
    id: root
    spacing: 6

    AppLottie {
        objectName: "supportAnimation"
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        source: "qrc:/assets/lottie/question_mark.json"
        loops: LottieAnimation.Infinite
    }
    LinkButton {
        objectName: "supportLink"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("You have a problem?")
        color: Theme.textTheme.bodyMedium.color
        font: Theme.font(13, 500)
        onClicked: Context.pushNamed("/guest-faqs")
    }
}
