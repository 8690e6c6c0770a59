import QtQuick
import Tamsel

// One row of the thread: a comment, or a reply indented under its comment. The author row
// with the menu button, the mention of a reply, the text with its links, the attachment, the
// like and reply controls and, on a folded comment, "View n replies".
Item {
    id: root
    required property int commentId
    required property bool isReply
    required property string text
    required property string textPreview
    required property bool textTruncated
    required property string authorName
    required property string authorPicture
    required property bool authorIsAdmin
    required property bool female
    required property string trackerPoints
    required property bool anonymous
    required property string createdAt
    required property int likesCount
    required property bool liked
    required property int repliesCount
    required property bool canExpand
    required property string attachment
    required property bool isImage
    required property string mention
    required property bool pinned

    property SinglePostCubit cubit
    signal menuRequested(int commentId)

    objectName: "comment_" + commentId
    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 320
    implicitHeight: card.height + 8

    Rectangle {
        id: card
        x: root.isReply ? 24 : 0
        width: root.width - (root.isReply ? 48 : 0)
        height: column.implicitHeight + 20
        radius: 12
        color: Theme.cardColor
        border.width: root.pinned ? 1 : 0
        border.color: Theme.primaryColor

        Column {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Row {
                width: parent.width
                spacing: 8
                ForumPostUserImage {
                    imageUrl: root.authorPicture
                    isAnonymous: root.anonymous
                    size: 30
                }
                Column {
                    width: parent.width - 30 - menuButton.width - 16
                    Row {
                        spacing: 6
                        Text {
                            objectName: "commentAuthor"
                            text: root.authorName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.font(13, 700)
                            color: Theme.textTheme.bodyMedium.color
                        }
                        AdminBadge {
                            visible: root.authorIsAdmin && !root.anonymous
                            isMale: !root.female
                        }
                    }
                    Text {
                        text: root.createdAt
                        textFormat: Text.PlainText
                        font: Theme.font(11, 400)
                        color: Colours.commentTime
                    }
                }
                MoreIconButton {
                    id: menuButton
                    objectName: "commentMenuButton"
                    size: 24
                    iconSize: 20
                    iconColor: Theme.textTheme.bodyMedium.color
                    accessibleName: qsTr("More: %1").arg(root.authorName)
                    onTap: root.menuRequested(root.commentId)
                }
            }

            Text {
                visible: root.isReply && root.mention.length > 0
                width: parent.width
                text: root.mention
                textFormat: Text.PlainText
                font: Theme.font(12, 700)
                color: Theme.primaryColor
            }
            LinkifiedTextWidget {
                objectName: "commentText"
                visible: root.text.length > 0 && !longText.expanded
                width: parent.width
                text: root.textPreview
            }
            // A long comment shows its start; "...Show More" lays out the rest here, as the
            // thread scrolls.
            MemberLongText {
                id: longText
                objectName: "commentLongText"
                visible: root.textTruncated
                width: parent.width
                text: expanded ? root.text : ""
                truncated: !expanded
                viewport: root.ListView.view
                onMoreTapped: expanded = true
                onCopyRequested: root.cubit.copyComment(root.commentId)
            }
            CachedImage {
                objectName: "commentImage"
                visible: root.attachment.length > 0 && root.isImage
                width: parent.width
                height: visible ? 180 : 0
                imageUrl: visible ? root.attachment : ""
                borderRadius: 8
            }
            Loader {
                objectName: "commentAudio"
                active: root.attachment.length > 0 && !root.isImage
                visible: active
                width: parent.width
                sourceComponent: CustomAudioPlayer { width: parent ? parent.width : 300; url: root.attachment }
            }

            Row {
                spacing: 16
                Item {
                    objectName: "commentLike"
                    width: likeRow.implicitWidth
                    height: likeRow.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: (root.liked ? qsTr("Unlike") : qsTr("Like")) + " " + root.likesCount
                    Row {
                        id: likeRow
                        spacing: 4
                        AppSVGImage {
                            width: 18
                            height: 18
                            source: root.liked ? "qrc:/assets/icons/heart_fill.svg" : "qrc:/assets/icons/heart_line.svg"
                            tint: root.liked ? Colours.likedComment : Colours.commentLikeOutline
                        }
                        Text {
                            objectName: "commentLikes"
                            text: root.likesCount
                            textFormat: Text.PlainText
                            font: Theme.font(12, 400)
                            color: Theme.textTheme.bodyMedium.color
                        }
                    }
                    Accessible.onPressAction: root.cubit.toggleLike(root.commentId)
                    MouseArea { anchors.fill: parent; onClicked: root.cubit.toggleLike(root.commentId) }
                }
                Text {
                    objectName: "commentReply"
                    text: qsTr("reply")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 700)
                    color: Theme.primaryColor
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.cubit.selectComment(root.commentId, root.authorName, root.anonymous)
                    MouseArea { anchors.fill: parent; onClicked: root.cubit.selectComment(root.commentId, root.authorName, root.anonymous) }
                }
            }

            Text {
                objectName: "viewReplies"
                visible: root.canExpand
                text: qsTr("View %1 replies").arg(root.repliesCount) + "  ⌄"
                textFormat: Text.PlainText
                font: Theme.font(12, 500)
                color: Theme.primaryColor
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.cubit.expandReplies(root.commentId)
                MouseArea { anchors.fill: parent; onClicked: root.cubit.expandReplies(root.commentId) }
            }
        }
    }
}
