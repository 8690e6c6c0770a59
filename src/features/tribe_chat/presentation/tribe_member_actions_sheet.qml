import QtQuick
import QtQuick.Controls
import Tamsel

// One member's actions, from their message or the member list: promote, downgrade, kick and
// report, each only when the holder offers it. The title and kick confirmations and the
// report sheet open from here.
Drawer {
    id: root
    objectName: "tribeMemberActionsSheet"
    PopupAccessibleName { popup: root; name: root.actions && root.actions.memberName.length > 0 ? root.actions.memberName : qsTr("Member") }
    property TribeMemberActions actions: null

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    background: Rectangle {
        color: Colours.roomSheet
        radius: 16
        border.color: Colours.sheetOutline
    }

    // Shows a member: `messageId` empty from the member list (no report).
    function openFor(userId, firstName, messageId) {
        actions.openMember(userId, firstName, messageId)
        open()
    }

    Connections {
        target: root.actions
        function onMemberActionDone() {
            titleDialog.close()
            kickDialog.close()
            root.close()
        }
        function onReported() {
            reportSheet.close()
            root.close()
            reportSuccess.open()
        }
    }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12
        Item {
            width: parent.width
            height: ScreenUtil.h(100)
            visible: root.actions !== null && root.actions.titlesStatus === LoadStatus.Loading
            AppLoading {}
        }
        Text {
            objectName: "memberName"
            width: parent.width
            visible: root.actions !== null && root.actions.titlesStatus !== LoadStatus.Loading
            text: root.actions ? root.actions.memberName : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Colours.mentionText
        }
        Column {
            width: parent.width
            spacing: 8
            visible: root.actions !== null && root.actions.titlesStatus !== LoadStatus.Loading
            CustomButton {
                objectName: "promoteButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canPromote
                text: qsTr("Promote")
                onTap: titleDialog.ask(true)
            }
            CustomButton {
                objectName: "demoteButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canDemote
                text: qsTr("Downgrade")
                fillColor: Colours.promoteButton
                onTap: titleDialog.ask(false)
            }
            CustomButton {
                objectName: "kickButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canKick
                text: qsTr("Kick")
                fillColor: Colours.destructive
                onTap: kickDialog.open()
            }
            CustomButton {
                objectName: "reportButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canReport
                text: qsTr("Report")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: reportSheet.open()
            }
        }
    }

    Dialog {
        id: titleDialog
        objectName: "memberTitleDialog"
        PopupAccessibleName { popup: titleDialog; name: titleDialog.title }
        property bool promotion: true
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 20
        x: 15
        width: parent ? parent.width - 30 : 330
        y: parent ? (parent.height - height) / 2 : 25
        title: promotion ? qsTr("Confirm Promote") : qsTr("Confirm Demote")
        function ask(up) {
            promotion = up
            open()
        }
        contentItem: Column {
            spacing: 20
            Text {
                objectName: "titleQuestion"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                // Read again as the member or the titles change.
                text: root.actions ? (root.actions.memberName, root.actions.currentTitle, root.actions.promoteTitle,
                                      root.actions.demoteTitle, root.actions.titleQuestion(titleDialog.promotion)) : ""
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "titleConfirm"
                    width: (parent.width - 10) / 2
                    text: qsTr("Confirm")
                    isLoading: root.actions !== null && root.actions.updatingTitle
                    onTap: root.actions.changeTitle(titleDialog.promotion)
                }
                CustomButton {
                    width: (parent.width - 10) / 2
                    text: qsTr("Back")
                    fillColor: Theme.colors.panelBackground
                    textStyle: Theme.textTheme.bodyMedium
                    onTap: titleDialog.close()
                }
            }
        }
    }

    Dialog {
        id: kickDialog
        objectName: "kickMemberDialog"
        PopupAccessibleName { popup: kickDialog; name: kickDialog.title }
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 20
        x: 15
        width: parent ? parent.width - 30 : 330
        y: parent ? (parent.height - height) / 2 : 25
        title: qsTr("Confirm Kick")
        contentItem: Column {
            spacing: 20
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                text: qsTr("Are you sure you want to kick this user ?")
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "kickConfirm"
                    width: (parent.width - 10) / 2
                    text: qsTr("Confirm")
                    fillColor: Colours.destructive
                    isLoading: root.actions !== null && root.actions.kicking
                    onTap: root.actions.kickMember()
                }
                CustomButton {
                    width: (parent.width - 10) / 2
                    text: qsTr("Back")
                    fillColor: Theme.colors.panelBackground
                    textStyle: Theme.textTheme.bodyMedium
                    onTap: kickDialog.close()
                }
            }
        }
    }

    TribeReportMessageSheet {
        id: reportSheet
        parent: Overlay.overlay
        reasons: root.actions ? root.actions.reportReasons : []
        chosenReason: root.actions ? root.actions.reportReason : ""
        busy: root.actions !== null && root.actions.reporting
        onReasonPicked: (reason) => root.actions.selectReportReason(reason)
        onReportPressed: root.actions.report()
    }

    ReportSuccessSheet {
        id: reportSuccess
        objectName: "tribeReportSuccess"
        parent: Overlay.overlay
    }
}
