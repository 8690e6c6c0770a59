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
        ReportCommentSheetHeader { width: parent.width }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        Grid {
            objectName: "reportReasons"
            width: parent.width
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            Repeater {
                model: root.cubit ? root.cubit.reportReasons : []
                // A reason: its radio mark, teal when chosen, and its label.
                delegate: Item {
                    id: reason
                    required property string modelData
                    readonly property bool chosen: root.cubit !== null && root.cubit.reportReason === modelData
                    width: (column.width - 8) / 2
                    height: 36
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    Accessible.checked: chosen
                    Accessible.onPressAction: root.cubit.selectReportReason(modelData)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            objectName: "reasonRadio"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            radius: 9
                            border.width: 2
                            border.color: Colours.brandAccent
                            color: "transparent"
                            Rectangle {
                                anchors.centerIn: parent
                                width: 8
                                height: 8
                                radius: 4
                                color: Colours.brandAccent
                                visible: reason.chosen
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 26
                            text: reason.modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.font(12, 400)
                            color: Theme.textTheme.bodyMedium.color
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.cubit.selectReportReason(reason.modelData) }
                }
            }
        }
        ReportCommentButton {
            width: parent.width
            cubit: root.cubit
            commentId: root.commentId
            onBackTapped: root.close()
        }
    }
}
