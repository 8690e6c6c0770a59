import QtQuick
import Tamsel

// A list of task cards that does not scroll of its own, the cards a little apart: the day's
// basic tasks, or the member's own (`isAdditional`, with their options).
Column {
    id: root
    property var model: null
    property bool isAdditional: false
    signal taskPressed(int taskId)
    signal linkClicked(string link)
    signal editClicked(int taskId, string text)
    signal deleteClicked(int taskId)

    spacing: 12

    Repeater {
        model: root.model
        delegate: ChallengeSelectionWidget {
            width: root.width
            objectName: (root.isAdditional ? "additionalTask" : "basicTask") + model.taskId
            text: model.text
            link: model.link
            cups: model.cups
            difficult: model.difficult
            completed: model.completed
            additional: root.isAdditional
            onPressed: root.taskPressed(model.taskId)
            onLinkClicked: root.linkClicked(model.link)
            onEditClicked: root.editClicked(model.taskId, model.text)
            onDeleteClicked: root.deleteClicked(model.taskId)
        }
    }
}
