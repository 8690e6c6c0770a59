import QtQuick
import Tamsel

// One row of the thread: a comment, or a reply indented under its comment. Each is a rounded
// card: the author row with the menu button, the text (a reply's mention before it), the
// attachment, the like and reply controls and, on a folded comment, "View n replies".
Item {
    id: root
    required property int commentId
    required property bool isReply
    required property string text
    required property string authorName
    required property string authorPicture
    required property bool authorIsAdmin
    required property string adminTitle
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

    property SinglePostCubit cubit
    signal menuRequested(int commentId)
    signal authorTapped(int commentId)
    signal linkActivated(string href)

    readonly property bool hasMention: isReply && mention.length > 0
    // A reply's text flows on the line of its mention when both fit there.
    readonly property bool inlineReply: hasMention && text.indexOf("\n") < 0
                                        && mentionLabel.implicitWidth + replyMetrics.advanceWidth + 2 <= column.width

    objectName: "comment_" + commentId
    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 320
    implicitHeight: card.height + 8

    TextMetrics {
        id: replyMetrics
        font: Theme.font(14, 400)
        text: root.inlineCandidate ? root.text : ""
    }
    readonly property bool inlineCandidate: hasMention && text.length > 0 && text.length < 400

    Rectangle {
        id: card
        x: root.isReply ? 24 : 0
        width: root.width - (root.isReply ? 48 : 0)
        height: column.implicitHeight + 20
        radius: 12
        color: Theme.cardColor

        Column {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            // The author row of a post card, then the menu button.
            Item {
                objectName: "commentHeader"
                width: parent.width
                height: Math.max(header.implicitHeight, menuButton.height)
                PostHeader {
                    id: header
                    anchors.left: parent.left
                    anchors.right: menuButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    authorName: root.authorName
                    picture: root.authorPicture
                    anonymous: root.anonymous
                    dateText: root.createdAt
                    authorIsAdmin: root.authorIsAdmin
                    adminTitle: root.adminTitle
                    points: root.trackerPoints
                    showsMenu: false
                    onAuthorTapped: root.authorTapped(root.commentId)
                }
                MoreIconButton {
                    id: menuButton
                    objectName: "commentMenuButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    iconSize: 24
                    accessibleName: qsTr("More: %1").arg(root.authorName)
                    onTap: root.menuRequested(root.commentId)
                }
            }

            Text {
                id: mentionLabel
                objectName: "replyMention"
                visible: root.hasMention && !root.inlineReply
                text: root.mention + "  "
                textFormat: Text.PlainText
                font: Theme.font(12, 700)
                color: Theme.colors.strongText
            }
            // The mention and a reply that fits beside it, on one line.
            Row {
                objectName: "replyLine"
                visible: root.inlineReply
                width: parent.width
                Text {
                    y: (inlineText.height - height) / 2
                    text: root.mention + "  "
                    textFormat: Text.PlainText
                    font: Theme.font(12, 700)
                    color: Theme.colors.strongText
                }
                PostText {
                    id: inlineText
                    objectName: "replyInlineText"
                    width: Math.min(replyMetrics.advanceWidth + 2, column.width - mentionLabel.implicitWidth)
                    text: root.inlineReply ? root.text : ""
                    onLinkActivated: (href) => root.linkActivated(href)
                    onCopyRequested: root.cubit.copyComment(root.commentId)
                }
            }
            MemberLongText {
                objectName: "commentText"
                visible: root.text.length > 0 && !root.inlineReply
                width: parent.width
                text: visible ? root.text : ""
                expanded: true
                viewport: root.ListView.view
                onLinkActivated: (href) => root.linkActivated(href)
                onCopyRequested: root.cubit.copyComment(root.commentId)
            }
            Loader {
                objectName: "commentImage"
                active: root.attachment.length > 0 && root.isImage
                visible: active
                width: parent.width
                sourceComponent: PostMedia { url: root.attachment }
            }
            Loader {
                objectName: "commentAudio"
                active: root.attachment.length > 0 && !root.isImage
                visible: active
                width: parent.width
                sourceComponent: AudioCommentWidget { url: root.attachment }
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
                            objectName: "commentHeart"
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

            Item {
                objectName: "viewReplies"
                visible: root.canExpand
                width: viewRow.implicitWidth
                height: viewRow.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: viewText.text
                Accessible.onPressAction: root.cubit.expandReplies(root.commentId)
                Row {
                    id: viewRow
                    spacing: 4
                    Text {
                        id: viewText
                        text: qsTr("View %1 replies").arg(root.repliesCount)
                        textFormat: Text.PlainText
                        font: Theme.font(12, 500)
                        color: Theme.primaryColor
                    }
                    AppSVGImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        rotation: 180
                        source: "qrc:/assets/icons/small_arrow_up.svg"
                        tint: Theme.primaryColor
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.cubit.expandReplies(root.commentId) }
            }
        }
    }
}
