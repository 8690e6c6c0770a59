import QtQuick
import Tamsel

// A dashed line until the audio is ready (and while its waveform is read), then the file's
// waveform with the played part coloured.
Item {
    id: root
    property VoiceMessageController controller
    property color activeColor: Theme.primaryColor
    property color inactiveColor: Colours.voiceInactive

    objectName: "voiceTrack"
    height: 30
    readonly property bool shown: controller.ready && !controller.failed && controller.peaks.length > 0
    DashSeparator {
        objectName: "voiceDashes"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        visible: !root.shown
        color: root.inactiveColor
    }
    Row {
        id: wave
        objectName: "voiceWaveform"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.shown
        readonly property int bars: root.controller.peaks.length
        readonly property real gap: 2
        readonly property real barWidth: bars > 0 ? Math.max(1, (root.width - (bars - 1) * gap) / bars) : 0
        spacing: gap
        Repeater {
            model: root.controller.peaks
            delegate: Rectangle {
                required property int index
                required property real modelData
                // Played when the position has passed the bar's middle.
                readonly property bool played: (index + 0.5) / wave.bars <= root.controller.progress
                anchors.verticalCenter: parent.verticalCenter
                width: wave.barWidth
                height: Math.max(width, modelData * root.height)
                radius: width / 2
                color: played ? root.activeColor : root.inactiveColor
                Behavior on height { NumberAnimation { duration: 500 } }
            }
        }
    }
}
