import QtQuick
import QtQuick.Controls
import Tamsel

// "Delete this task?": Delete closes the dialog and asks the holder; Back only closes.
CounterMessageDialog {
    id: root
    property ChallengesCubit cubit: null
    property int taskId: -1

    function openFor(id) {
        taskId = id
        open()
    }

    parent: Overlay.overlay
    animation: "qrc:/assets/lottie/alert.json"
    message: qsTr("Are you sure you want to delete this challenge?")
    confirmText: qsTr("Delete")
    cancelText: qsTr("Back")
    onConfirmed: {
        close()
        cubit.removeTask(taskId)
    }
}
