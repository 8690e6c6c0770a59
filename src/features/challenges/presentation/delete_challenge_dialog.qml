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
    message: L.t("Are you sure you want to delete this challenge?", "هل أنت متأكد من حذف هذه المهمة؟")
    confirmText: L.t("Delete", "حذف")
    cancelText: L.t("Back", "رجوع")
    onConfirmed: {
        close()
        cubit.removeTask(taskId)
    }
}
