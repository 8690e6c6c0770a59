import QtQuick
import Tamsel

// Session rows, one under the other with a line between two; each plays within `playlist`.
Column {
    id: root
    property var sessions: []
    property var playlist: []
    property RecordsCubit cubit
    property RecordPlayerCubit player
    spacing: 0
    Repeater {
        model: root.sessions
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width
            ListSeparator { visible: entry.index > 0 }
            RecordWidget {
                objectName: "recordWidget" + entry.index
                width: parent.width
                session: entry.modelData
                cubit: root.cubit
                onTap: {
                    if (root.player)
                        root.player.start(entry.modelData, root.playlist)
                    Context.pushNamed("/records-player")
                }
            }
        }
    }
}
