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
            PromoteTribeMemberButton {
                width: parent.width
                visible: root.actions !== null && root.actions.canPromote
                onTap: titleDialog.ask(true)
            }
            DemoteTribeMemberButton {
                width: parent.width
                visible: root.actions !== null && root.actions.canDemote
                onTap: titleDialog.ask(false)
            }
            KickTribeMemberButton {
                width: parent.width
                visible: root.actions !== null && root.actions.canKick
                onTap: kickDialog.open()
            }
            ReportTribeMemberButton {
                width: parent.width
                visible: root.actions !== null && root.actions.canReport
                onTap: reportSheet.open()
            }
        }
    }

    UpdateTribeMemberTitleDialog {
        id: titleDialog
        parent: Overlay.overlay
        actions: root.actions
    }

    KickTribeMemberDialog {
        id: kickDialog
        parent: Overlay.overlay
        actions: root.actions
    }

    ReportTribeMessageSheet {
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
