import QtQuick
import QtQuick.Controls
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
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/icons/sand_timer.svg"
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
                    text: L.t("You can request to join this tribe after", "يمكنك طلب الإنضمام لهذه القبيلة بعد")
                    font: Theme.font(14, 700)
                    color: Colours.warText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        model: [
                            { value: countdown.dayText, unit: L.t("Days", "يوم"), name: "countdownDays" },
                            { value: countdown.hourText, unit: L.t("Hours", "ساعة"), name: "countdownHours" },
                            { value: countdown.minuteText, unit: L.t("Minutes", "دقيقة"), name: "countdownMinutes" },
                            { value: countdown.secondText, unit: L.t("Seconds", "ثانية"), name: "countdownSeconds" }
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
            text: L.t("Ok", "حسنا")
            onTap: root.close()
        }
    }
}
