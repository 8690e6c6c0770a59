import QtQuick
import Tamsel

// A category on the sessions' home: its title and description, then its first four sessions,
// or all of them once the arrow under them opens the list.
Column {
    id: block
    required property int categoryId
    required property string title
    required property string description
    required property var sessions
    property RecordsCubit cubit
    property RecordPlayerCubit player
    property bool expanded: false
    // A row plays within the rows shown: the first four while collapsed.
    readonly property var shown: expanded ? sessions : sessions.slice(0, 4)

    CategoryTitleAndDescription { title: block.title; description: block.description }
    RecordsList {
        width: parent.width
        sessions: block.shown
        playlist: block.shown
        cubit: block.cubit
        player: block.player
    }
    ExpandArrow {
        objectName: "recordsExpandArrow"
        visible: block.sessions.length > 4
        expanded: block.expanded
        onTap: block.expanded = !block.expanded
    }
}
