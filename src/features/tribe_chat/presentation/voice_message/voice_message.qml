import QtQuick
import Tamsel

// A voice message: the play button, the waveform with the played part, the position while
// playing or the length otherwise, and the playback rate; for others' messages the same in the
// reverse order. The first tap fetches the file; one voice message plays at a time.
Item {
    id: root
    property string url
    property string durationText
    // Own message: the play button first; others': the rate button first.
    property bool mine: true
    // Where the list keeps the voice messages played in it (none: this player keeps its own).
    property VoiceMessages voices: null
    property alias voice: controller
    readonly property color activeColor: Theme.primaryColor
    readonly property color inactiveColor: Colours.voiceInactive
    readonly property real spacing: 8

    implicitWidth: playButton.width + track.width + timeText.implicitWidth + rateButton.width + 3 * spacing
    implicitHeight: Math.max(playButton.height, track.height)

    VoiceMessageController {
        id: controller
        voices: root.voices
        url: root.url
        durationText: root.durationText
    }

    PlayVoiceMessageButton {
        id: playButton
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? parent.left : track.right
        anchors.leftMargin: root.mine ? 0 : root.spacing
        controller: root.voice
        spinnerColor: root.activeColor
    }

    VoiceMessageWaveform {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? playButton.right : timeText.right
        anchors.leftMargin: root.spacing
        // Half the screen's width (narrower where the bubble or bar holding the player has less room).
        width: Math.min(ScreenUtil.screenWidth * 0.5,
                        Math.max(40, root.width - playButton.width - timeText.implicitWidth - rateButton.width - 3 * root.spacing))
        controller: root.voice
        activeColor: root.activeColor
        inactiveColor: root.inactiveColor
    }

    VoiceMessageDurationWidget {
        id: timeText
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? track.right : rateButton.right
        anchors.leftMargin: root.spacing
        controller: root.voice
    }

    VoiceMessageRateButton {
        id: rateButton
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? timeText.right : parent.left
        anchors.leftMargin: root.mine ? root.spacing : 0
        controller: root.voice
    }
}
