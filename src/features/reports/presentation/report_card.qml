import QtQuick
import QtQuick.Controls
import Tamsel

// One report: the owner of the reported content (with the ban menu), the content, the
// reporter, the reason and the actions.
Rectangle {
    id: root
    property ReportsCubit cubit
    property bool tribe: false
    property int reportId: -1
    property string reason
    property string createdAt
    property bool isPost: false
    property string ownerName
    property string ownerPicture
    property string reporterName
    property string reporterPicture
    property string postContent
    property string postAttachment
    property bool postAttachmentIsVideo: false
    property string postLink
    property string postLinkTitle
    property bool hasComment: false
    property string commentText
    property string commentAttachment
    property bool commentAttachmentIsImage: true
    readonly property var busyAction: cubit ? cubit.busyActions[String(reportId)] : undefined

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.cardColor
    border.color: Colours.outlineOnLight

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        ReportPerson {
            objectName: "reportOwner"
            width: parent.width
            name: root.ownerName
            picture: root.ownerPicture
            date: root.createdAt
            role: root.isPost ? qsTr("Post Owner") : qsTr("Commenter")
            roleColor: Colours.warning
            showMenu: true
            onPermanentBan: root.cubit.tap(ReportsCubit.Ban, root.reportId, root.tribe)
            onPartialBan: root.cubit.tap(ReportsCubit.PartialBan, root.reportId, root.tribe)
        }
        // Long reported texts fold to three lines with a toggle to read them whole.
        ExpandableTextWidget {
            objectName: "reportedPost"
            visible: root.isPost
            width: parent.width
            text: root.postContent
        }
        PostMedia {
            objectName: "reportedPostMedia"
            visible: root.isPost && root.postAttachment.length > 0
            height: visible ? implicitHeight : 0
            width: parent.width
            url: root.postAttachment
            isVideo: root.postAttachmentIsVideo
        }
        LinkButton {
            objectName: "reportedPostLink"
            width: parent.width
            text: root.isPost ? root.postLinkTitle : ""
            elide: Text.ElideRight
            onClicked: root.cubit.openLink(root.postLink)
        }
        ExpandableTextWidget {
            objectName: "reportedComment"
            visible: root.hasComment
            width: parent.width
            text: root.commentText
        }
        CommentAttachmentWidget {
            objectName: "reportedCommentAttachment"
            visible: root.hasComment && root.commentAttachment.length > 0
            width: parent.width
            url: visible ? root.commentAttachment : ""
            isImage: root.commentAttachmentIsImage
        }
        ReportPerson {
            objectName: "reportReporter"
            width: parent.width
            name: root.reporterName
            picture: root.reporterPicture
            role: qsTr("reporter")
            roleColor: Theme.primaryColor
            roleBackground: Colours.badgeBackground
        }
        Rectangle {
            objectName: "reportReason"
            width: parent.width
            height: reasonText.implicitHeight + 16
            radius: 8
            color: Colours.reportReasonBackground
            Text {
                id: reasonText
                x: 8
                y: 8
                width: parent.width - 16
                text: SafeHtml.highlightPieces([{ text: qsTr("report reason") + " : " },
                                                { text: root.reason, highlighted: true }], Colours.warning)
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: Theme.font(12, 400)
                color: Colours.warning
            }
        }
        Row {
            id: actions
            width: parent.width
            Repeater {
                model: [
                    { action: ReportsCubit.Ignore, label: qsTr("Ignore"), icon: "close_outline.svg", name: "ignoreButton" },
                    { action: ReportsCubit.Delete, label: qsTr("Delete"), icon: "delete_outline.svg", name: "deleteButton" },
                    { action: ReportsCubit.Mute, label: qsTr("Mute"), icon: "mute_outline.svg", name: "muteButton" }
                ]
                // Transparent buttons whose icon and label sit at the end, 16 in from the start.
                CustomButton {
                    id: actionButton
                    required property var modelData
                    objectName: modelData.name
                    width: actions.width / 3
                    fillColor: "transparent"
                    loadingColor: Colours.reportMeta
                    text: modelData.label
                    isLoading: root.busyAction === modelData.action
                    onTap: root.cubit.tap(modelData.action, root.reportId, root.tribe)
                    child: Item {
                        implicitWidth: actionButton.width
                        implicitHeight: actionButton.height
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - 16)
                            spacing: 8
                            AppSVGImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                source: "qrc:/assets/icons/" + actionButton.modelData.icon
                                tint: Colours.reportMeta
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: actionButton.modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: Theme.font(14, 500)
                                color: Colours.reportMeta
                            }
                        }
                    }
                }
            }
        }
    }
}
