import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// When the user may ask to join again: a countdown of days, hours, minutes and seconds that
// closes the dialog at zero; "Ok" closes it sooner.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: title.text }
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 340, 420)
    padding: 16
    background: Rectangle { radius: 20; color: Theme.cardColor }

    function show(days, hours, minutes) {
        countdown.days = days
        countdown.hours = hours
        countdown.minutes = minutes
        open()
    }
    onOpened: countdown.start()
    onClosed: countdown.stop()

    JoinCountdown {
        id: countdown
        objectName: "joinCountdown"
        onFinished: root.close()
    }

    contentItem: Column {
        spacing: 16
        AppLottie {
            objectName: "joinTimerAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/lottie/timer_animation.json"
            loops: LottieAnimation.Infinite
        }
        Rectangle {
            width: parent.width
            height: card.implicitHeight + 32
            radius: 8
            color: Colours.warCard
            Column {
                id: card
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Text {
                    id: title
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("You can request to join this tribe after")
                    font: Theme.font(14, 700)
                    color: Colours.warText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        model: [
                            { value: countdown.dayText, unit: qsTr("Days"), name: "countdownDays" },
                            { value: countdown.hourText, unit: qsTr("Hours"), name: "countdownHours" },
                            { value: countdown.minuteText, unit: qsTr("Minutes"), name: "countdownMinutes" },
                            { value: countdown.secondText, unit: qsTr("Seconds"), name: "countdownSeconds" }
                        ]
                        TimeNumberWidget {
                            required property var modelData
                            objectName: modelData.name
                            value: modelData.value
                            label: modelData.unit
                        }
                    }
                }
            }
        }
        CustomButton {
            objectName: "remainingTimeOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.4
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
