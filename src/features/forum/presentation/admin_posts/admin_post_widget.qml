import QtQuick
import Tamsel

// One pending post: its author, category, text and attachment, and "Accept" and "Reject".
Rectangle {
    id: root
    required property int postId
    required property string authorName
    required property string authorPicture
    required property bool anonymous
    required property bool female
    required property bool authorIsAdmin
    required property string createdAt
    required property string content
    required property string attachment
    required property bool isImage
    required property string categoryName
    required property color categoryTextColor
    property AdminPostsCubit cubit
    readonly property bool busy: cubit !== null && cubit.processingPostId >= 0

    objectName: "adminPost_" + postId
    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 320
    height: column.implicitHeight + 24
    radius: 12
    color: Theme.cardColor
    border.width: 1
    border.color: Theme.dividerColor

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            PostUserImage { imageUrl: root.authorPicture; isAnonymous: root.anonymous }
            Column {
                width: parent.width - 42
                Row {
                    spacing: 6
                    Text {
                        text: root.authorName
                        textFormat: Text.PlainText
                        font: Theme.font(14, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    AdminBadge { visible: root.authorIsAdmin; isMale: !root.female }
                }
                Text {
                    text: root.createdAt
                    textFormat: Text.PlainText
                    font: Theme.font(11, 400)
                    color: "#8C8C8C"
                }
            }
        }
        Rectangle {
            visible: root.categoryName.length > 0
            height: 26
            width: categoryLabel.implicitWidth + 20
            radius: 13
            color: "transparent"
            border.width: 1
            border.color: root.categoryTextColor
            Text {
                id: categoryLabel
                anchors.centerIn: parent
                text: root.categoryName
                textFormat: Text.PlainText
                font: Theme.font(12, 500)
                color: root.categoryTextColor
            }
        }
        LinkifiedTextWidget {
            width: parent.width
            visible: text.length > 0
            text: root.content
        }
        CachedImage {
            visible: root.attachment.length > 0 && root.isImage
            width: parent.width
            height: visible ? 180 : 0
            imageUrl: visible ? root.attachment : ""
            borderRadius: 8
        }
        Row {
            objectName: "adminPostActions"
            visible: root.cubit !== null && root.cubit.canModerate
            width: parent.width
            spacing: 12
            enabled: !root.busy
            CustomButton {
                objectName: "acceptPost"
                width: (parent.width - 12) / 2
                text: L.t("Accept", "قبول")
                isLoading: root.cubit !== null && root.cubit.processingPostId === root.postId && root.cubit.processingApproval
                onTap: root.cubit.approve(root.postId)
            }
            CustomButton {
                objectName: "rejectPost"
                width: (parent.width - 12) / 2
                text: L.t("Reject", "رفض")
                fillColor: "#BB2727"
                isLoading: root.cubit !== null && root.cubit.processingPostId === root.postId && !root.cubit.processingApproval
                onTap: root.cubit.reject(root.postId)
            }
        }
    }
}
