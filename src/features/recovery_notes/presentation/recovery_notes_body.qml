import QtQuick
import QtQuick.Controls
import Tamsel

// The diary's list and its states (PagedListView): the notes in the server's order, the
// next page at the end of the list.
PagedListView {
    id: root
    property RecoveryNotesCubit cubit

    namePrefix: "notes"
    count: cubit ? cubit.count : 0
    errorMessage: cubit ? cubit.listError : ""
    model: cubit ? cubit.notes : null
    topMargin: 16
    bottomMargin: 88 // room for the floating button
    sideMargin: ScreenUtil.w(16)
    spacing: 12

    delegate: RecoveryNoteWidget {
        width: root.list.width - root.list.leftMargin - root.list.rightMargin
        title: model.title
        dayName: model.dayName
        dayMonth: model.dayMonth
        onTapped: root.cubit.openNote(index)
    }

}
