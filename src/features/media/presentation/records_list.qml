import QtQuick
import Tamsel

// Session rows, one under the other; each plays within `playlist`.
Column {
    id: root
    property var sessions: []
    property var playlist: []
    property RecordsCubit cubit
    property RecordPlayerCubit player
    spacing: 0
    Repeater {
        model: root.sessions
        delegate: RecordRow {
            required property var modelData
            width: root.width
            session: modelData
            cubit: root.cubit
            onTap: {
                if (root.player)
                    root.player.start(modelData, root.playlist)
                Context.pushNamed("/records-player")
            }
        }
    }
}
