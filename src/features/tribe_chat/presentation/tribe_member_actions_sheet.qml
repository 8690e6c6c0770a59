import QtQuick
import QtQuick.Controls
import Tamsel

// One member's actions, from their message or the member list: promote, downgrade, kick and
// report, each only when the holder offers it. The title and kick confirmations and the
// report sheet open from here.
Drawer {
    id: root
    objectName: "tribeMemberActionsSheet"
    PopupAccessibleName { popup: root; name: root.actions && root.actions.memberName.length > 0 ? root.actions.memberName : L.t("Member", "العضو") }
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
            height: 48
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
                text: L.t("Promote", "ترقية")
                onTap: titleDialog.ask(true)
            }
            CustomButton {
                objectName: "demoteButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canDemote
                text: L.t("Downgrade", "تخفيض")
                fillColor: Colours.promoteButton
                onTap: titleDialog.ask(false)
            }
            CustomButton {
                objectName: "kickButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canKick
                text: L.t("Kick", "طرد")
                fillColor: Colours.destructive
                onTap: kickDialog.open()
            }
            CustomButton {
                objectName: "reportButton"
                width: parent.width
                visible: root.actions !== null && root.actions.canReport
                text: L.t("Report", "إبلاغ")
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
        title: promotion ? L.t("Confirm Promote", "تأكيد الترقية") : L.t("Confirm Demote", "تأكيد التخفيض")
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
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                text: (titleDialog.promotion ? L.t("Are you sure you want to promote", "هل أنت متأكد من ترقية")
                                             : L.t("Are you sure you want to demote", "هل أنت متأكد من تخفيض"))
                      + " " + (root.actions ? root.actions.memberName : "") + " " + L.t("from", "من") + " "
                      + (root.actions ? root.actions.currentTitle : "") + " " + L.t("to", "إلى") + " "
                      + (root.actions ? (titleDialog.promotion ? root.actions.promoteTitle : root.actions.demoteTitle) : "")
                      + L.t("?", "؟")
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "titleConfirm"
                    width: (parent.width - 10) / 2
                    text: L.t("Confirm", "تأكيد")
                    isLoading: root.actions !== null && root.actions.updatingTitle
                    onTap: root.actions.changeTitle(titleDialog.promotion)
                }
                CustomButton {
                    width: (parent.width - 10) / 2
                    text: L.t("Back", "رجوع")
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
        title: L.t("Confirm Kick", "تأكيد الطرد")
        contentItem: Column {
            spacing: 20
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                text: L.t("Are you sure you want to kick this user ?", "هل أنت متأكد من طرد هذا العضو؟")
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "kickConfirm"
                    width: (parent.width - 10) / 2
                    text: L.t("Confirm", "تأكيد")
                    fillColor: Colours.destructive
                    isLoading: root.actions !== null && root.actions.kicking
                    onTap: root.actions.kickMember()
                }
                CustomButton {
                    width: (parent.width - 10) / 2
                    text: L.t("Back", "رجوع")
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
