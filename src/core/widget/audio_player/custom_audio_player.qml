import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The inline player of one recording: play/pause, "position / duration", a seek slider
// and a mute button. Owns its own player; the player is released with the view.
Item {
    id: root
    // An address a server gave (only an http or https one plays), or `localFile`, a
    // recording this device made.
    property string url
    property string localFile
    readonly property alias controller: player

    implicitWidth: 300
    implicitHeight: box.implicitHeight

    CustomAudioPlayerController {
        id: player
        source: root.url
        localFile: root.localFile
    }

    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        anchors.fill: parent
        implicitHeight: row.implicitHeight + 2 * ScreenUtil.h(8)
        radius: ScreenUtil.r(10)
        color: Theme.cardColor
    }
    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(8)
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.topMargin: ScreenUtil.h(8)
        anchors.bottomMargin: ScreenUtil.h(8)
        spacing: 6

        AbstractButton {
            id: playButton
            objectName: "audioPlayButton"
            width: ScreenUtil.r(28)
            height: ScreenUtil.r(28)
            anchors.verticalCenter: parent.verticalCenter
            onClicked: player.togglePlay()
            Accessible.name: player.playing ? qsTr("Pause") : qsTr("Play")
            contentItem: AppSVGImage {
                width: ScreenUtil.r(24)
                height: ScreenUtil.r(24)
                source: player.playing ? "qrc:/assets/icons/outlined_pause.svg" : "qrc:/assets/icons/play.svg"
                tint: Colours.audioControl
            }
            background: Item {}
        }
        Text {
            id: times
            objectName: "audioTimes"
            anchors.verticalCenter: parent.verticalCenter
            text: player.positionText + " / " + player.durationText
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(14), 400)
            color: Colours.audioControl
        }
        Slider {
            id: slider
            objectName: "audioSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - playButton.width - times.width - muteButton.width - 3 * row.spacing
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
                color: Colours.audioTrack
                Rectangle {
                    // The played part starts at the leading edge of the slider.
                    x: slider.mirrored ? parent.width - width : 0
                    width: slider.position * parent.width
                    height: parent.height
                    radius: 2
                    color: Colours.audioProgress
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 14
                height: 14
                radius: 7
                color: Colours.audioProgress
            }
        }
        AbstractButton {
            id: muteButton
            objectName: "audioMuteButton"
            width: ScreenUtil.r(28)
            height: ScreenUtil.r(28)
            anchors.verticalCenter: parent.verticalCenter
            onClicked: player.toggleMute()
            Accessible.name: player.muted ? qsTr("Unmute") : qsTr("Mute")
            contentItem: AppSVGImage {
                width: ScreenUtil.r(24)
                height: ScreenUtil.r(24)
                source: player.muted ? "qrc:/assets/icons/volume_off.svg" : "qrc:/assets/icons/volume_up.svg"
                tint: Colours.audioControl
            }
            background: Item {}
        }
    }
}
