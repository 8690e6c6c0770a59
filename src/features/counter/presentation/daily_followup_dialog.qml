import QtQuick
import QtQuick.Controls
import Tamsel

// The daily follow-up, opened by the home page: "How were you today?" with "Victor" and
// "Slipped"; the slip confirmation, handed to the page as slipConfirmed() (the page's state
// records it on the counter and fails the running battle tour); and the result dialogs once
// the server has answered. `showAlreadyTracked()` tells that the day is already followed.
Item {
    id: root
    property CounterCubit counter
    signal slipConfirmed()
    anchors.fill: parent ? parent : undefined

    function open() { question.open() }

    // One answer: its mark over a wave, the answer under the mark.
    component FollowupChoice: Item {
        id: choice
        property url wave
        property url mark
        property string text
        signal tapped()
        width: 124
        height: 96
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: choice.tapped()
        Image { anchors.fill: parent; source: choice.wave; fillMode: Image.Stretch; sourceSize: Qt.size(248, 192) }
        Column {
            anchors.centerIn: parent
            spacing: 6
            Image { anchors.horizontalCenter: parent.horizontalCenter; width: 34; height: 34
                source: choice.mark; fillMode: Image.PreserveAspectFit }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: choice.text; textFormat: Text.PlainText
                font: Theme.font(14, 800); color: Colours.onAccent }
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }
    function showAlreadyTracked() { alreadyTracked.open() }

    Dialog {
        id: question
        objectName: "dailyFollowupDialog"
        PopupAccessibleName { popup: question; name: qsTr("How were you today?") }
        modal: true
        x: 24
        width: parent.width - 48
        y: (parent.height - height) / 2
        padding: 20
        background: Rectangle { color: Theme.cardColor; radius: 16 }
        contentItem: Column {
            spacing: 16
            AnimatedImage { id: questionGif; anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120
                source: "qrc:/assets/images/question.gif"; fillMode: Image.PreserveAspectFit
                playing: questionGate.running
                PlaybackGate { id: questionGate; objectName: "questionGate"; target: questionGif } }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("How were you today?"); textFormat: Text.PlainText
                font: Theme.font(18, 800); color: Theme.textTheme.bodyMedium.color }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                FollowupChoice {
                    objectName: "wonTodayButton"
                    wave: "qrc:/assets/icons/green_wave.png"
                    mark: "qrc:/assets/icons/check_ok.png"
                    text: qsTr("Victor")
                    onTapped: { question.close(); root.counter.victory() }
                }
                FollowupChoice {
                    objectName: "countSlipButton"
                    wave: "qrc:/assets/icons/red_wave.png"
                    mark: "qrc:/assets/icons/cross.png"
                    text: qsTr("Slipped")
                    onTapped: { question.close(); slipConfirm.open() }
                }
            }
        }
    }

    CounterMessageDialog {
        id: slipConfirm
        objectName: "countSlipDialog"
        image: "qrc:/assets/icons/count_slip.svg"
        heading: qsTr("Do you want to add a slip?")
        message: qsTr("A slip is a temporary return to the behavior of the addiction, the result of a temporary withdrawal or a slip")
        confirmText: qsTr("Confirm")
        cancelText: qsTr("Cancel")
        onConfirmed: {
            close()
            root.slipConfirmed()
        }
    }

    CounterMessageDialog {
        id: alreadyTracked
        objectName: "alreadyTrackedDialog"
        animation: "qrc:/assets/lottie/success.json"
        message: qsTr("You have already tracked this day! \nYou can register a new track at the beginning of the next day")
        onConfirmed: close()
    }
    CounterMessageDialog {
        id: wonToday
        objectName: "wonTodayDialog"
        animation: "qrc:/assets/lottie/bow_and_arrow.json"
        heading: qsTr("Well done, boss!")
        message: qsTr("A clean day and a new life without addiction! This is true happiness! Congratulations to you, keep going!")
        onConfirmed: close()
    }
    CounterMessageDialog {
        id: winPoint
        objectName: "winPointDialog"
        animation: "qrc:/assets/lottie/fire.json"
        heading: qsTr("Daily Follow Up Completed")
        messagePieces: [
            { text: qsTr("You won") },
            { text: " 1XP ", highlighted: true },
            { text: qsTr("for today's victory\nStay tuned daily to top the list of Tamsel Heroes") }
        ]
        onConfirmed: close()
    }
    CounterMessageDialog {
        id: addSlip
        objectName: "addSlipDialog"
        animation: "qrc:/assets/lottie/cross-swords.json"
        heading: qsTr("Slip has been added")
        message: qsTr("It's not the end, boss! Slip-ups are lessons we learn from! Understand the reason for the mistake and prevent it from happening again! Keep pushing forward, the battle with competitors is still raging!")
        onConfirmed: close()
    }
    CounterMessageDialog {
        id: losePoint
        objectName: "losePointDialog"
        gif: "qrc:/assets/gifs/fire.gif"
        heading: qsTr("Daily Follow Up Completed")
        messagePieces: [
            { text: qsTr("You lost") },
            { text: " 1XP ", highlighted: true },
            { text: qsTr("for today's slip up\nGet back to winning quickly to compete with conscious heroes") }
        ]
        onConfirmed: close()
    }

    Connections {
        target: root.counter
        function onFollowupDone(kind) {
            if (kind === CounterCubit.Victory) { wonToday.open(); winPoint.open() }
            else { addSlip.open(); losePoint.open() }
        }
    }
}
