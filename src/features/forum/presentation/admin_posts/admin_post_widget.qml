import QtQuick
import Tamsel

// One pending post: the author row of a post card, the post number and category chips, the
// text and the attachment, then "Accept" and "Reject". The roles are those of a post card.
Rectangle {
    id: root
    required property var model
    property AdminPostsCubit cubit
    readonly property int postId: model.postId
    readonly property bool busy: cubit !== null && cubit.processingPostId >= 0

    signal linkActivated(string href)
    // A long press on the text: the whole text to copy.
    signal copyRequested(string text)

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
        PostHeader {
            width: parent.width
            authorName: root.model.authorName
            picture: root.model.authorPicture
            anonymous: root.model.anonymous
            dateText: root.model.dateText
            pinned: root.model.pinned
            authorIsAdmin: root.model.authorIsAdmin
            adminTitle: root.model.authorAdminTitle
            points: root.model.authorPoints
            showsMenu: false
        }
        Row {
            spacing: 6
            Rectangle {
                height: 24
                width: numberRow.implicitWidth + 12
                radius: 12
                color: Theme.colors.panelBackground
                Row {
                    id: numberRow
                    anchors.centerIn: parent
                    spacing: 3
                    AppSVGImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/tag.svg"; tint: Theme.colors.mutedText }
                    Text { text: String(root.postId); textFormat: Text.PlainText; font: Theme.font(11, 500); color: Theme.colors.mutedText }
                }
            }
            Rectangle {
                objectName: "adminPostCategory"
                visible: root.model.categoryName.length > 0
                height: 24
                width: categoryLabel.implicitWidth + 16
                radius: 12
                color: root.model.categoryBackground
                Text {
                    id: categoryLabel
                    anchors.centerIn: parent
                    text: root.model.categoryName
                    textFormat: Text.PlainText
                    font: Theme.font(11, 600)
                    color: root.model.categoryColor
                }
            }
        }
        PostText {
            objectName: "adminPostBody"
            width: parent.width
            text: root.model.content.length > 0 ? root.model.content : " "
            onLinkActivated: (href) => root.linkActivated(href)
            onCopyRequested: root.copyRequested(root.model.content.length > 0 ? root.model.content : " ")
        }
        Loader {
            width: parent.width
            active: root.model.attachment.length > 0
            visible: active
            sourceComponent: PostMedia {
                url: root.model.attachment
                isVideo: root.model.attachmentIsVideo
            }
        }
        Row {
            objectName: "adminPostActions"
            width: parent.width
            spacing: 12
            enabled: !root.busy
            CustomButton {
                objectName: "acceptPost"
                width: (parent.width - 12) / 2
                text: qsTr("Accept")
                isLoading: root.cubit !== null && root.cubit.processingPostId === root.postId && root.cubit.processingApproval
                onTap: root.cubit.approve(root.postId)
            }
            CustomButton {
                objectName: "rejectPost"
                width: (parent.width - 12) / 2
                text: qsTr("Reject")
                fillColor: Colours.warning
                isLoading: root.cubit !== null && root.cubit.processingPostId === root.postId && !root.cubit.processingApproval
                onTap: root.cubit.reject(root.postId)
            }
        }
    }
}
