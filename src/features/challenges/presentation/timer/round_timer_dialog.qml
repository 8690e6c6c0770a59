import QtQuick
import QtQuick.Controls
import Tamsel

// The round still runs: the results show when the countdown ends, which closes the dialog.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: message.text }
    readonly property alias countdown: countdown
    signal ended()

    function openFor(end) {
        countdown.start(end)
        open()
    }

    parent: Overlay.overlay
    modal: true
    padding: 20
    x: 20
    width: parent ? parent.width - 40 : 320
    y: parent ? (parent.height - height) / 2 : 100
    background: Rectangle { color: Theme.cardColor; radius: 20 }
    onClosed: countdown.stop()

    ChallengesTimerCubit {
        id: countdown
        onEnded: {
            root.close()
            root.ended()
        }
    }

    contentItem: Column {
        spacing: 14
        AppLottie {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: "qrc:/assets/lottie/gift_box.json"
        }
        Text {
            id: message
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Results will be shown after end of current session")
            textFormat: Text.PlainText
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        RoundTimerCard {
            rowName: "roundCountdown"
            width: parent.width
            countdown: root.countdown
        }
    }
}
