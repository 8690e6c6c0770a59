import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// The posting cool-down: the time left to the next promise. At its end the dialog closes and
// the composer opens; "Ok" only closes it.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: title.text }
    readonly property alias countdown: countdown
    signal ended()

    function openFor(next) {
        countdown.start(next)
        open()
    }

    parent: Overlay.overlay
    modal: true
    padding: 20
    x: 20
    width: parent ? parent.width - 40 : 320
    y: parent ? (parent.height - height) / 2 : 100
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.cardColor; radius: 20 }
    onClosed: countdown.stop()

    PromisesTimerCubit {
        id: countdown
        onEnded: {
            root.close()
            root.ended()
        }
    }

    contentItem: Column {
        spacing: 14
        AppLottie {
            objectName: "promiseTimerAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            source: "qrc:/assets/lottie/timer_animation.json"
            loops: LottieAnimation.Infinite
        }
        // The countdown card: the title over the days, hours and minutes left.
        Rectangle {
            objectName: "promiseTimerCard"
            width: parent.width
            height: timerCard.implicitHeight + 24
            radius: 12
            color: Theme.scaffoldBackground
            Column {
                id: timerCard
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10
                Text {
                    id: title
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("You can add a promise after")
                    textFormat: Text.PlainText
                    font: Theme.font(16, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                PromiseTimerRow {
                    objectName: "promiseCountdown"
                    width: parent.width
                    countdown: root.countdown
                }
            }
        }
        CustomButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 48
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
