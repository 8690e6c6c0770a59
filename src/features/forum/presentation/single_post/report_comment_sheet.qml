import QtQuick
import QtQuick.Controls
import Tamsel

// Reports a comment for one of the six reasons; nothing is sent without a reason.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Why are you reporting this comment?") }
    property SinglePostCubit cubit
    property int commentId: -1

    function openFor(id) {
        commentId = id
        cubit.selectReportReason("")
        open()
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: column.implicitHeight + 32
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Text {
            width: parent.width
            text: qsTr("Why are you reporting this comment?")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            text: qsTr("Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(12, 400)
            color: Theme.hintColor
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        Grid {
            objectName: "reportReasons"
            width: parent.width
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            Repeater {
                model: root.cubit ? root.cubit.reportReasons : []
                RadioButton {
                    required property string modelData
                    width: (column.width - 8) / 2
                    text: modelData
                    font: Theme.font(12, 400)
                    checked: root.cubit !== null && root.cubit.reportReason === modelData
                    onClicked: root.cubit.selectReportReason(modelData)
                }
            }
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "reportSend"
                width: (parent.width - 12) / 2
                text: qsTr("Report")
                fillColor: Colours.warning
                isLoading: root.cubit !== null && root.cubit.reporting
                onTap: root.cubit.report(root.commentId)
            }
            CustomButton {
                objectName: "reportBack"
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Colours.dismissButton
                onTap: root.close()
            }
        }
    }
}
