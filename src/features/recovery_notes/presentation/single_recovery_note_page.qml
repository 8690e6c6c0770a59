import QtQuick
import QtQuick.Controls
import Tamsel

// "/recoveryNote": one note with its title, its text in a bordered box, and the buttons that
// edit or delete it.
Page {
    id: page
    title: qsTr("View Note")
    Accessible.name: title

    property var route
    property var noteId
    readonly property RecoveryNotesCubit cubit: route ? route.holder("recoveryNotesCubit") : null
    readonly property alias deleteDialog: deleteDialog

    SingleRecoveryNotePageState {
        id: pageState
        cubit: page.cubit
        onDeleteRequested: deleteDialog.open()
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.loadSingleNote(page.noteId)
    Component.onDestruction: pageState.dispose()

    DeleteNoteDialog {
        id: deleteDialog
        objectName: "deleteNoteDialog"
        parent: Overlay.overlay
        onConfirmed: pageState.confirmDelete()
    }

    SingleNoteBody {
        anchors.fill: parent
        cubit: page.cubit
        onEditTapped: pageState.edit()
        onDeleteTapped: pageState.askDelete()
    }
}
