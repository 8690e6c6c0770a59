import QtQuick
import Tamsel

// Pauses the recording (amber) or resumes it (green).
CommentBarIcon {
    id: root
    property SinglePostCubit cubit
    readonly property VoiceNoteRecorder voice: cubit !== null ? cubit.voice : null
    readonly property bool paused: voice !== null && voice.paused
    objectName: "pauseRecord"
    implicitWidth: 36
    implicitHeight: 36
    enabled: voice !== null && !voice.atLimit
    icon: paused ? "qrc:/assets/icons/play_record.svg" : "qrc:/assets/icons/pause_record.svg"
    tint: paused ? Colours.approveAction : Colours.pendingAction
    accessibleName: paused ? qsTr("Resume") : qsTr("Pause")
    onTap: cubit.pauseResumeRecord()
}
