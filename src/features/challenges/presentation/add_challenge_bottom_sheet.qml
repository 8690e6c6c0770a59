import QtQuick
import QtQuick.Controls
import Tamsel

// Adding a task of one's own, or editing one: a bottom sheet with the text and two buttons.
// It closes when the holder reports the task saved; a refusal leaves it open with a toast.
Popup {
    id: root
    PopupAccessibleName { popup: root; name: root.heading }
    property ChallengesCubit cubit: null
    property int taskId: -1
    readonly property bool editing: taskId >= 0
    readonly property string heading: editing ? qsTr("Edit Challenge")
                                              : qsTr("Add New Challenge")

    function openFor(id, text) {
        taskId = id
        field.text = text
        open()
    }

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 360
    x: 0
    y: parent ? parent.height - height : 0
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.cardColor; radius: 20 }

    contentItem: Column {
        spacing: 16
        Text {
            width: parent.width
            text: root.heading
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(17, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        AppFormField {
            id: field
            objectName: "taskTextField"
            width: parent.width
            hint: "أدخل اسم  المهمة"
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "saveTaskButton"
                width: (parent.width - 12) / 2
                height: 48
                text: root.editing ? qsTr("Edit") : qsTr("Adding")
                isLoading: root.cubit !== null && root.cubit.adding
                onTap: root.cubit.saveTask(field.text, root.taskId)
            }
            CustomButton {
                objectName: "backTaskButton"
                width: (parent.width - 12) / 2
                height: 48
                text: qsTr("Back")
                fillColor: Theme.hintColor
                onTap: root.close()
            }
        }
    }
}
