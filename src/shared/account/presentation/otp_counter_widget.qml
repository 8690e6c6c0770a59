import QtQuick
import Tamsel

// "Resend OTP Code" and the 60-second countdown; at zero the "Send" button, which asks for
// a new code (`send`) and counts again.
Row {
    id: root

    property alias tickInterval: counter.tickInterval
    readonly property alias counting: counter.counting
    readonly property alias secondsLeft: counter.secondsLeft

    signal send()

    spacing: 0

    OtpCounterWidgetState {
        id: counter
        onSendRequested: root.send()
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Resend OTP Code") + "  "
        textFormat: Text.PlainText
        font: Theme.font(14, 400)
        color: Theme.textTheme.bodyMedium.color
    }
    Text {
        objectName: "countdownLabel"
        anchors.verticalCenter: parent.verticalCenter
        visible: counter.counting
        text: counter.countdownText(counter.secondsLeft, WidgetKit.isEnglish)
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: Theme.primaryColor
    }
    LinkButton {
        objectName: "sendButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: !counter.counting
        text: qsTr("Send")
        onClicked: counter.send()
    }
}
