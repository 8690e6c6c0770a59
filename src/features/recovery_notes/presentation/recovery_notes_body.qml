import QtQuick
import QtQuick.Controls
import Tamsel

// The list's states: the full-page loader while the first page loads, the error or the
// empty notice while nothing is listed, else the notes with a small loader under them while
// a further page loads.
Item {
    id: root
    property RecoveryNotesCubit cubit
    property bool loading: false
    property bool failed: false
    readonly property int count: cubit ? cubit.count : 0

    AppLoading {
        objectName: "notesLoading"
        visible: root.count === 0 && root.loading
    }
    RetryErrorView {
        objectName: "notesError"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.count === 0 && root.failed
        message: root.cubit ? root.cubit.listError : ""
        // The list again from its first page.
        onRetry: root.cubit.openList()
    }
    NoDataWidget {
        objectName: "notesEmpty"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.count === 0 && !root.loading && !root.failed
    }

    ListView {
        id: list
        objectName: "notesList"
        anchors.fill: parent
        visible: root.count > 0
        clip: true
        topMargin: 16
        bottomMargin: 88 // room for the floating button
        leftMargin: ScreenUtil.w(16)
        rightMargin: ScreenUtil.w(16)
        spacing: 12
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.cubit ? root.cubit.notes : null

        delegate: RecoveryNoteWidget {
            width: list.width - list.leftMargin - list.rightMargin
            title: model.title
            dayName: model.dayName
            dayMonth: model.dayMonth
            onTapped: root.cubit.openNote(index)
        }
        footer: Item {
            width: list.width - list.leftMargin - list.rightMargin
            height: root.loading ? 48 : 0
            AppLoading {
                objectName: "notesMoreLoading"
                visible: root.loading
            }
        }

        onContentYChanged: {
            if (root.cubit)
                root.cubit.scroll(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)
        }
    }
}
