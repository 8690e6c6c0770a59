import QtQuick
import Tamsel

// The recording's live waveform, newest level first, in the primary colour.
Row {
    id: root
    property VoiceNoteRecorder voice
    objectName: "waveform"
    height: 24
    layoutDirection: Qt.RightToLeft
    spacing: 2
    clip: true
    Repeater {
        model: root.voice ? root.voice.levels : []
        Rectangle {
            required property var modelData
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            radius: 1.5
            height: Math.max(3, modelData * 24)
            color: Theme.primaryColor
        }
    }
}
