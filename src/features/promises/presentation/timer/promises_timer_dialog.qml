import QtQuick
import QtQuick.Controls
import Tamsel

// The posting cool-down: the time left to the next promise. At its end the dialog closes and
// the composer opens; "Ok" only closes it.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: card.title.text }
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
        PromiseTimerAnimation {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PromisesTimerCard {
            id: card
            width: parent.width
            countdown: root.countdown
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
