import QtQuick
import QtQuick.Controls
import Tamsel

// "/recoveryNotes": the diary's notes in the order the server sends them; the button at the
// bottom corner opens an empty form.
Page {
    id: page
    title: qsTr("Recovery Notes")
    Accessible.name: title

    property var route
    readonly property RecoveryNotesCubit cubit: route ? route.holder("recoveryNotesCubit") : null
    readonly property bool loading: cubit !== null && cubit.listStatus === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.listStatus === LoadStatus.Failed

    RecoveryNotesPageState { id: pageState; cubit: page.cubit }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.openList()
    Component.onDestruction: pageState.dispose()

    RecoveryNotesBody {
        anchors.fill: parent
        cubit: page.cubit
        loading: page.loading
        failed: page.failed
    }

    RecoveryNotesFloatingButton {
        objectName: "addNoteButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        onTapped: Context.pushNamed("/addRecoveryNote")
    }
}
