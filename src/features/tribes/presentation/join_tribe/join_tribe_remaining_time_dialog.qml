import QtQuick
import QtQuick.Controls
import Tamsel

// When the user may ask to join again: a countdown of days, hours, minutes and seconds that
// closes the dialog at zero; "Ok" closes it sooner.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: timerCard.title }
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 340, 420)
    padding: 16
    background: Rectangle { radius: 20; color: Theme.cardColor }

    function show(days, hours, minutes) {
        joinCountdown.days = days
        joinCountdown.hours = hours
        joinCountdown.minutes = minutes
        open()
    }
    onOpened: joinCountdown.start()
    onClosed: joinCountdown.stop()

    JoinCountdown {
        id: joinCountdown
        objectName: "joinCountdown"
        onFinished: root.close()
    }

    contentItem: Column {
        JoinTribeRemainingTimeAnimation {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        JoinTribeRemainingTimeTimerCard {
            id: timerCard
            width: parent.width
            countdown: joinCountdown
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
