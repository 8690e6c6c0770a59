import QtQuick
import Tamsel

// The tasks of a duel, each ticked off on its own.
WarContentCardWithTitle {
    id: root
    property var tasks: []
    // Which tasks are done, for as long as the card lives.
    readonly property WarChoices doneTasks: WarChoices { items: root.tasks }

    Repeater {
        model: root.doneTasks
        CompetitionTaskWidget {
            required property var item
            required property bool chosen
            required property int index
            width: parent.width
            text: item
            number: index
            done: chosen
            onFlipped: root.doneTasks.flip(index)
        }
    }
}
