import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// A centred dialog: an optional picture (still, animated GIF or Lottie animation), a title,
// a message and one or two buttons.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: heading !== "" ? heading : message }
    property string heading
    property string message
    // Instead of `message`: a sentence with emphasised pieces, a list of {text, highlighted}.
    property var messagePieces: []
    property url image
    property url gif
    property url animation
    property string confirmText: qsTr("Ok")
    property string cancelText
    property bool busy: false
    signal confirmed()

    modal: true
    padding: 20
    x: 24
    width: parent ? parent.width - 48 : 300
    y: parent ? (parent.height - height) / 2 : 100
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 14
        Loader {
            active: root.animation.toString() !== ""
            visible: active
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: active ? 120 : 0
            sourceComponent: AppLottie {
                objectName: "dialogAnimation"
                width: 120; height: 120
                source: root.animation
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
        }
        AnimatedImage {
            id: gif
            objectName: "dialogGif"
            visible: root.gif.toString() !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: visible ? 110 : 0
            source: root.gif
            fillMode: Image.PreserveAspectFit
            playing: gifGate.running
            PlaybackGate { id: gifGate; target: gif }
        }
        AppSVGImage {
            objectName: "dialogImage"
            visible: root.image.toString() !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: visible ? 110 : 0
            source: root.image
        }
        Text {
            visible: root.heading !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.heading
            textFormat: Text.PlainText
            font: Theme.font(18, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "dialogMessage"
            visible: root.messagePieces.length === 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textFormat: Text.PlainText
            font: Theme.font(15, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        HighlightedText {
            objectName: "dialogHighlightedMessage"
            visible: root.messagePieces.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            pieces: root.messagePieces
            font: Theme.font(15, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            CustomButton {
                objectName: "dialogConfirm"
                width: root.cancelText === "" ? 200 : 120
                text: root.confirmText
                isLoading: root.busy
                onTap: root.confirmed()
            }
            CustomButton {
                objectName: "dialogCancel"
                visible: root.cancelText !== ""
                width: 120
                fillColor: Colours.cancelButton
                text: root.cancelText
                onTap: root.close()
            }
        }
    }
}
