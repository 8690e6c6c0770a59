import QtQuick
import QtQuick.Controls
import QtMultimedia
import Tamsel

// The picked video in a player: play or pause, the position and a bar to seek; a progress
// mark until it is ready. The player goes with the view.
Item {
    id: root
    property url source
    readonly property bool ready: player.mediaStatus !== MediaPlayer.NoMedia
                                  && player.mediaStatus !== MediaPlayer.LoadingMedia
                                  && player.mediaStatus !== MediaPlayer.InvalidMedia
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    function timeText(ms) {
        const seconds = Math.floor(ms / 1000)
        const minutes = Math.floor(seconds / 60)
        return String(minutes).padStart(2, "0") + ":" + String(seconds % 60).padStart(2, "0")
    }

    objectName: "createPostVideoAttachment"
    MediaPlayer {
        id: player
        source: root.source
        videoOutput: videoView
        audioOutput: videoSound.output
    }
    VideoSound { id: videoSound }
    VideoOutput { id: videoView; anchors.fill: parent }
    AppSpinner {
        anchors.centerIn: parent
        visible: !root.ready
    }
    Rectangle {
        objectName: "videoControls"
        visible: root.ready
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 40
        color: Qt.alpha(Colours.videoBackdrop, 0.6)
        Row {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            Item {
                objectName: "videoPlay"
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                Accessible.role: Accessible.Button
                Accessible.name: root.playing ? qsTr("Pause video") : qsTr("Play video")
                Accessible.onPressAction: root.playing ? player.pause() : player.play()
                AppSVGImage {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    source: root.playing ? "qrc:/assets/icons/pause.svg" : "qrc:/assets/icons/play.svg"
                    tint: Colours.onAccent
                }
                MouseArea { anchors.fill: parent; onClicked: root.playing ? player.pause() : player.play() }
            }
            Text {
                id: position
                objectName: "videoPosition"
                anchors.verticalCenter: parent.verticalCenter
                text: root.timeText(player.position) + " / " + root.timeText(player.duration)
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Colours.onAccent
            }
            Slider {
                objectName: "videoSeek"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28 - position.width - 2 * parent.spacing
                from: 0
                to: Math.max(1, player.duration)
                value: player.position
                enabled: player.seekable
                Accessible.name: qsTr("Video position")
                onMoved: player.position = value
            }
        }
    }
}
