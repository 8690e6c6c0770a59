import QtQuick
import Tamsel

// "Resend OTP Code" with the countdown; at zero the "Send" button, which emits `resend()`
// and starts a new countdown at once.
Item {
    id: root
    signal resend()
    property alias countdown: countdown
    implicitHeight: 40

    ResendCountdown { id: countdown }

    Row {
        anchors.centerIn: parent
        spacing: 0
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L.t("Resend OTP Code", "إعادة إرسال كود التحقق") + "  "
            textFormat: Text.PlainText
            font: Theme.font(14, 400)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "countdownLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: countdown.counting
            text: countdown.label
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: Theme.primaryColor
        }
        Text {
            objectName: "sendButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: !countdown.counting
            text: L.t("Send", "إرسال")
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: Theme.primaryColor
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: send()
            Keys.onReturnPressed: send()
            Keys.onSpacePressed: send()
            function send() {
                countdown.restart()
                root.resend()
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: parent.send()
            }
        }
    }
}
