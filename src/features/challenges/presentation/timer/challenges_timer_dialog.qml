import QtQuick
import QtQuick.Controls
import Tamsel

// The season is closed: the next one starts after the countdown. At its end the season opens
// for this session and the dialog closes; "Ok" only closes it.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: heading.text }
    property ChallengesCubit cubit: null
    readonly property alias countdown: countdown

    // Counts towards `start` (an invalid one leaves zeroes).
    function openFor(start) {
        countdown.start(start)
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

    ChallengesTimerCubit {
        id: countdown
        onEnded: {
            if (root.cubit)
                root.cubit.activateSeason()
            root.close()
        }
    }

    contentItem: Column {
        spacing: 14
        // The paused season: its ground, the hourglass in the middle and money drifting down
        // on each side.
        Item {
            objectName: "seasonAnimation"
            width: parent.width
            height: 140
            Image {
                anchors.fill: parent
                source: "qrc:/assets/images/season_background.svg"
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.PreserveAspectCrop
            }
            AnimatedImage {
                anchors.centerIn: parent
                width: 110
                height: 110
                source: "qrc:/assets/gifs/season_hourglass.gif"
                playing: root.visible
            }
            AppLottie {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 120
                loops: Animation.Infinite
                source: "qrc:/assets/lottie/money.json"
            }
            AppLottie {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 120
                loops: Animation.Infinite
                source: "qrc:/assets/lottie/money.json"
            }
        }
        Text {
            id: heading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Participation in challenges is temporarily suspended.")
            textFormat: Text.PlainText
            font: Theme.font(17, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("The current season has ended and the results are currently being sorted to distribute financial prizes to the winners.")
            textFormat: Text.PlainText
            font: Theme.font(14, 400)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("The new season will begin and the challenges will open again after")
            textFormat: Text.PlainText
            font: Theme.font(14, 600)
            color: Theme.primaryColor
        }
        ChallengesTimerCard {
            rowName: "seasonCountdown"
            width: parent.width
            countdown: root.countdown
        }
        CustomButton {
            objectName: "seasonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 48
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
