import QtQuick
import QtQuick.Controls
import Tamsel

// One member's actions, from their message or the member list: promote, downgrade, kick and
// report, each only when the holder offers it. The title and kick confirmations and the
// report sheet open from here.
Drawer {
    id: root
    objectName: "tribeMemberActionsSheet"
    PopupAccessibleName { popup: root; name: root.cubit && root.cubit.memberName.length > 0 ? root.cubit.memberName : L.t("Member", "العضو") }
    property MyTribeCubit cubit: null

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    background: Rectangle {
        color: Theme.darkMode ? "#222E3A" : "white"
        radius: 16
        border.color: "black"
    }

    // Shows a member: `messageId` empty from the member list (no report).
    function openFor(userId, firstName, messageId) {
        cubit.openMember(userId, firstName, messageId)
        open()
    }

    Connections {
        target: root.cubit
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
            visible: root.cubit !== null && root.cubit.titlesStatus === LoadStatus.Loading
            AppLoading {}
        }
        Text {
            objectName: "memberName"
            width: parent.width
            visible: root.cubit !== null && root.cubit.titlesStatus !== LoadStatus.Loading
            text: root.cubit ? root.cubit.memberName : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: "#0088FF"
        }
        Column {
            width: parent.width
            spacing: 8
            visible: root.cubit !== null && root.cubit.titlesStatus !== LoadStatus.Loading
            CustomButton {
                objectName: "promoteButton"
                width: parent.width
                visible: root.cubit !== null && root.cubit.canPromote
                text: L.t("Promote", "ترقية")
                onTap: titleDialog.ask(true)
            }
            CustomButton {
                objectName: "demoteButton"
                width: parent.width
                visible: root.cubit !== null && root.cubit.canDemote
                text: L.t("Downgrade", "تخفيض")
                fillColor: "#F9B62C"
                onTap: titleDialog.ask(false)
            }
            CustomButton {
                objectName: "kickButton"
                width: parent.width
                visible: root.cubit !== null && root.cubit.canKick
                text: L.t("Kick", "طرد")
                fillColor: "#E53935"
                onTap: kickDialog.open()
            }
            CustomButton {
                objectName: "reportButton"
                width: parent.width
                visible: root.cubit !== null && root.cubit.canReport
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
                      + " " + (root.cubit ? root.cubit.memberName : "") + " " + L.t("from", "من") + " "
                      + (root.cubit ? root.cubit.currentTitle : "") + " " + L.t("to", "إلى") + " "
                      + (root.cubit ? (titleDialog.promotion ? root.cubit.promoteTitle : root.cubit.demoteTitle) : "")
                      + L.t("?", "؟")
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "titleConfirm"
                    width: (parent.width - 10) / 2
                    text: L.t("Confirm", "تأكيد")
                    isLoading: root.cubit !== null && root.cubit.updatingTitle
                    onTap: root.cubit.changeTitle(titleDialog.promotion)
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
                    fillColor: "#E53935"
                    isLoading: root.cubit !== null && root.cubit.kicking
                    onTap: root.cubit.kickMember()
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
        reasons: root.cubit ? root.cubit.reportReasons : []
        chosenReason: root.cubit ? root.cubit.reportReason : ""
        busy: root.cubit !== null && root.cubit.reporting
        onReasonPicked: (reason) => root.cubit.selectReportReason(reason)
        onReportPressed: root.cubit.report()
    }

    ReportSuccessSheet {
        id: reportSuccess
        objectName: "tribeReportSuccess"
        parent: Overlay.overlay
    }
}
