import QtQuick
import QtQuick.Controls
import Tamsel

// Why a post is reported: the six reasons in three rows of two, then "Report" and "Back".
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Why are you reporting this post?") }
    property ForumCubit cubit: null
    property int postId: 0

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            source: "qrc:/assets/icons/report_post.svg"
            tint: Colours.destructive
        }
        Text {
            width: parent.width
            text: qsTr("Why are you reporting this post?")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(16, 700)
            color: Theme.colors.strongText
        }
        Text {
            width: parent.width
            text: qsTr("Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Theme.colors.mutedText
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        Grid {
            objectName: "reportReasons"
            width: parent.width
            columns: 2
            rowSpacing: 8
            Repeater {
                model: root.cubit ? root.cubit.reportReasons : []
                delegate: Item {
                    required property string modelData
                    readonly property bool chosen: root.cubit !== null && root.cubit.reportReason === modelData
                    width: content.width / 2
                    height: 36
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    Accessible.checked: chosen
                    Accessible.onPressAction: root.cubit.selectReportReason(modelData)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Rectangle {
                            width: 18
                            height: 18
                            radius: 9
                            anchors.verticalCenter: parent.verticalCenter
                            border.width: 2
                            border.color: Theme.primaryColor
                            color: "transparent"
                            Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: Theme.primaryColor; visible: parent.parent.parent.chosen }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            textFormat: Text.PlainText
                            font: Theme.font(13, 500)
                            color: Theme.colors.strongText
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.cubit.selectReportReason(parent.modelData) }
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
                fillColor: Colours.destructive
                isLoading: root.cubit !== null && root.cubit.reporting
                onTap: root.cubit.report(root.postId)
            }
            CustomButton {
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: root.close()
            }
        }
    }
}
