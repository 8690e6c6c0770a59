import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
        AppLottie {
            objectName: "joinTimerAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/lottie/timer_animation.json"
            loops: LottieAnimation.Infinite
        }
        // The card, 16 from the animation and from the button.
        Item {
            width: parent.width
            height: timerCard.height + 32
            CardShadows {
                anchors.fill: timerCard
                source: timerCard
            }
            Rectangle {
                id: timerCard
                objectName: "remainingTimeCard"
                y: 16
                width: parent.width
                height: card.implicitHeight + 32
                radius: 8
                color: Colours.warCard
                Column {
                    id: card
                    x: 24
                    y: 16
                    width: parent.width - 48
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
                    // The four boxes with the space spread between them.
                    RowLayout {
                        id: countdownRow
                        width: parent.width
                        spacing: 0
                        TimeNumberWidget { objectName: "countdownDays"; value: countdown.dayText; label: qsTr("Days") }
                        Item { Layout.fillWidth: true }
                        TimeNumberWidget { objectName: "countdownHours"; value: countdown.hourText; label: qsTr("Hours") }
                        Item { Layout.fillWidth: true }
                        TimeNumberWidget { objectName: "countdownMinutes"; value: countdown.minuteText; label: qsTr("Minutes") }
                        Item { Layout.fillWidth: true }
                        TimeNumberWidget { objectName: "countdownSeconds"; value: countdown.secondText; label: qsTr("Seconds") }
                    }
                }
            }
        }
        CustomButton {
            objectName: "remainingTimeOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.screenWidth * 0.4
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
