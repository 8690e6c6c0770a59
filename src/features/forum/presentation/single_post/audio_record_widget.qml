import QtQuick
import Tamsel

// The recorder: the elapsed time and the live waveform, then its controls.
Column {
    id: root
    property SinglePostCubit cubit
    readonly property VoiceNoteRecorder voice: cubit !== null ? cubit.voice : null
    objectName: "recorder"
    spacing: 8
    Row {
        width: parent.width
        spacing: 8
        AudioRecordDurationWidget {
            id: elapsed
            anchors.verticalCenter: parent.verticalCenter
            voice: root.voice
        }
        RecordWaveForm {
            width: parent.width - elapsed.width - 8
            voice: root.voice
        }
    }
    AudioRecordControls {
        width: parent.width
        cubit: root.cubit
    }
}
