import QtQuick
import QtQuick.Controls
import Tamsel

// A voice comment's player: an empty box until the recording is ready, then the play or pause
// button, the position and a seek bar whose played part has the primary colour and whose
// buffered part the primary colour at 40 %. The player goes with the view.
Item {
    id: root
    property string url
    readonly property bool ready: player.duration > 0

    width: parent ? parent.width : 300
    implicitHeight: 40

    CustomAudioPlayerController {
        id: player
        source: root.url
    }

    Row {
        id: bar
        objectName: "audioCommentBar"
        visible: root.ready
        anchors.fill: parent
        spacing: 6

        AbstractButton {
            id: playButton
            objectName: "audioCommentPlay"
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            onClicked: player.togglePlay()
            Accessible.name: player.playing ? qsTr("Pause") : qsTr("Play")
            contentItem: AppSVGImage {
                width: 24
                height: 24
                source: player.playing ? "qrc:/assets/icons/outlined_pause.svg" : "qrc:/assets/icons/play.svg"
                tint: Theme.primaryColor
            }
            background: Item {}
        }
        Text {
            id: position
            objectName: "audioCommentPosition"
            anchors.verticalCenter: parent.verticalCenter
            text: player.positionText
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Colours.text
        }
        Slider {
            id: slider
            objectName: "audioCommentSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: bar.width - playButton.width - position.width - 2 * bar.spacing
            from: 0
            to: Math.max(1, player.duration)
            value: player.position
            live: true
            onMoved: player.seek(value)
            Accessible.name: qsTr("Playback position")
            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 4
                radius: 2
                // The desktop player does not say how much it holds: what it plays is there.
                color: Qt.alpha(Theme.primaryColor, 0.4)
                Rectangle {
                    x: slider.mirrored ? parent.width - width : 0
                    width: slider.position * parent.width
                    height: parent.height
                    radius: 2
                    color: Theme.primaryColor
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 12
                height: 12
                radius: 6
                color: Theme.primaryColor
            }
        }
    }
}
