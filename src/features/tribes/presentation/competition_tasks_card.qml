import QtQuick
import Tamsel

// The tasks of a duel, each ticked off on its own.
WarContentCardWithTitle {
    id: root
    property var tasks: []

    Repeater {
        model: root.tasks
        CompetitionTaskWidget {
            required property string modelData
            required property int index
            width: parent.width
            text: modelData
            number: index
        }
    }
}
