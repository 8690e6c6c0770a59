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
        AppSVGImage {
            objectName: "reportCommentIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            source: "qrc:/assets/icons/report_post.svg"
            tint: Colours.warning
        }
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
