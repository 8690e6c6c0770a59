import QtQuick
import QtQuick.Layouts
import Tamsel

// The player's controls spread over the width: playlist, next, play/pause, previous and the
// heart; only play/pause, centred, for a session without a playlist.
RowLayout {
    id: root
    property RecordPlayerCubit cubit
    readonly property bool withList: cubit !== null && cubit.hasPlaylist

    objectName: "recordOptionsRow"
    RecordsPlaylistButton {
        visible: root.withList
        cubit: root.cubit
    }
    Item { Layout.fillWidth: true; visible: root.withList }
    PlayerIconButton {
        objectName: "nextButton"
        visible: root.withList
        icon: "qrc:/assets/icons/next.svg"
        label: qsTr("Next")
        onTap: root.cubit.next()
    }
    Item { Layout.fillWidth: true }
    PlayPauseButton {
        objectName: "playPause"
        size: 30
        cubit: root.cubit
    }
    Item { Layout.fillWidth: true }
    PlayerIconButton {
        objectName: "previousButton"
        visible: root.withList
        icon: "qrc:/assets/icons/previous.svg"
        label: qsTr("Previous")
        onTap: root.cubit.previous()
    }
    Item { Layout.fillWidth: true; visible: root.withList }
    LikeRecordButton {
        visible: root.withList
        cubit: root.cubit
    }
}
