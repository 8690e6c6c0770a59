import QtQuick
import QtQuick.Controls
import Tamsel

// "/addRecoveryNote": the form of a new note, or of the note handed to the route. Leaving
// with text in a field asks first.
Page {
    id: page
    title: qsTr("Recovery Notes")
    Accessible.name: title

    property var route
    readonly property AddRecoveryNoteCubit cubit: route ? route.holder("addRecoveryNoteCubit") : null
    readonly property RecoveryNotesCubit notesCubit: route ? route.holder("recoveryNotesCubit") : null
    readonly property alias leaveDialog: leaveDialog

    AddRecoveryNotePageState {
        id: pageState
        cubit: page.cubit
        notesCubit: page.notesCubit
        onLeaveRequested: leaveDialog.open()
    }

    focus: true
    Keys.onEscapePressed: pageState.back()
    Keys.onBackPressed: pageState.back()
    Component.onDestruction: pageState.dispose()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: false
        onBackClicked: pageState.back()
    }

    ConfirmBackDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        parent: Overlay.overlay
        message: qsTr("You have unsaved changes. Do you want to leave?")
        onAnswered: (result) => pageState.leaveAnswered(result)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: form.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            objectName: "recoveryNoteForm"
            x: ScreenUtil.w(16)
            y: 16
            width: flick.width - 2 * ScreenUtil.w(16)
            spacing: 16

            AppFormField {
                id: titleField
                objectName: "noteTitleField"
                title: qsTr("Note Title")
                hint: qsTr("Write title here")
                text: page.cubit ? page.cubit.title : ""
                errorText: page.cubit ? page.cubit.titleError : ""
                onChanged: (value) => { if (page.cubit) page.cubit.title = value }
            }
            NoteContentField {
                id: contentField
                objectName: "noteContentField"
                text: page.cubit ? page.cubit.content : ""
                errorText: page.cubit ? page.cubit.contentError : ""
                onChanged: (value) => { if (page.cubit) page.cubit.content = value }
            }
            CustomButton {
                objectName: "sendNoteButton"
                width: parent.width
                text: qsTr("Send")
                isLoading: page.cubit !== null && page.cubit.sending
                onTap: if (page.cubit) page.cubit.send()
            }
        }
    }
}
