import QtQuick
import QtQuick.Controls
import Tamsel

// The shown note, or the loader, the error or the empty notice.
Item {
    id: root
    property RecoveryNotesCubit cubit
    readonly property int status: cubit ? cubit.noteStatus : LoadStatus.Idle
    signal editTapped()
    signal deleteTapped()

    AppLoading {
        objectName: "noteLoading"
        visible: root.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "noteError"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.noteError : ""
    }
    NoDataWidget {
        objectName: "noteEmpty"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.status !== LoadStatus.Loading && root.status !== LoadStatus.Failed
                 && !root.cubit.hasNote
    }

    Flickable {
        id: flick
        objectName: "noteView"
        anchors.fill: parent
        visible: root.cubit !== null && root.cubit.hasNote && root.status === LoadStatus.Loaded
        clip: true
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            x: ScreenUtil.w(16)
            y: 16
            width: flick.width - 2 * ScreenUtil.w(16)
            spacing: 16

            Text {
                objectName: "singleNoteTitle"
                width: parent.width
                text: root.cubit ? root.cubit.noteTitle : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Rectangle {
                width: parent.width
                height: contentText.implicitHeight + 32
                radius: 12
                color: Theme.cardColor
                border.width: 1
                border.color: Theme.dividerColor
                Text {
                    id: contentText
                    objectName: "singleNoteContent"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    text: root.cubit ? root.cubit.noteContent : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    lineHeight: 1.3
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            Row {
                width: parent.width
                spacing: 12
                CustomButton {
                    objectName: "editNoteButton"
                    width: (parent.width - 12) / 2
                    text: qsTr("Edit")
                    onTap: root.editTapped()
                }
                CustomButton {
                    objectName: "deleteNoteButton"
                    width: (parent.width - 12) / 2
                    fillColor: Colours.error
                    text: qsTr("Delete")
                    onTap: root.deleteTapped()
                }
            }
        }
    }
}
