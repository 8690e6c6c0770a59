import QtQuick
import Tamsel

// One reply, a rounded card indented under its comment: the author row with the menu button,
// the mention in bold and the text on one line as far as they fit, the attachment and the
// like and reply controls.
Item {
    id: root
    property int commentId: -1
    property bool isReply: false
    property string text: ""
    property string authorName: ""
    property string authorPicture: ""
    property bool authorIsAdmin: false
    property string adminTitle: ""
    property string trackerPoints: ""
    property bool anonymous: false
    property string createdAt: ""
    property int likesCount: -1
    property bool liked: false
    property int repliesCount: -1
    property bool canExpand: false
    property string attachment: ""
    property bool isImage: false
    property string mention: ""

    property SinglePostCubit cubit
    signal menuRequested(int commentId)
    signal authorTapped(int commentId)
    signal linkActivated(string href)
    signal hashtagTapped(string tag)

    readonly property bool hasMention: isReply && mention.length > 0
    // A reply's text flows on the line of its mention when both fit there.
    readonly property bool inlineReply: hasMention && text.indexOf("\n") < 0
                                        && mentionLabel.implicitWidth + replyMetrics.advanceWidth + 2 <= column.width

    objectName: "comment_" + commentId
    // The thread's list, which the long texts lay out by.
    property Flickable viewport: null
    width: parent ? parent.width : 320
    implicitHeight: card.height + 8

    TextMetrics {
        id: replyMetrics
        font: Theme.font(14, 400)
        text: root.inlineCandidate ? root.text : ""
    }
    readonly property bool inlineCandidate: hasMention && text.length > 0 && text.length < 400

    Rectangle {
        id: card
        x: 24
        width: root.width - 48
        height: column.implicitHeight + 20
        radius: 12
        color: Theme.cardColor

        Column {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            CommentHeader {
                width: parent.width
                authorName: root.authorName
                picture: root.authorPicture
                anonymous: root.anonymous
                dateText: root.createdAt
                authorIsAdmin: root.authorIsAdmin
                adminTitle: root.adminTitle
                points: root.trackerPoints
                isReply: root.isReply
                onAuthorTapped: root.authorTapped(root.commentId)
                onMenuTapped: root.menuRequested(root.commentId)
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
                PostTextWidget {
                    id: inlineText
                    objectName: "replyInlineText"
                    width: Math.min(replyMetrics.advanceWidth + 2, column.width - mentionLabel.implicitWidth)
                    text: root.inlineReply ? root.text : ""
                    viewport: root.viewport
                    onLinkTapped: (url) => root.linkActivated(url)
                    onHashtagTapped: (tag) => root.hashtagTapped(tag)
                }
            }
            PostTextWidget {
                objectName: "commentText"
                visible: root.text.length > 0 && !root.inlineReply
                width: parent.width
                text: visible ? root.text : ""
                viewport: root.viewport
                onLinkTapped: (url) => root.linkActivated(url)
                onHashtagTapped: (tag) => root.hashtagTapped(tag)
            }
            CommentAttachmentWidget {
                visible: root.attachment.length > 0
                width: parent.width
                url: root.attachment
                isImage: root.isImage
            }
            CommentActionsWidget {
                cubit: root.cubit
                commentId: root.commentId
                likesCount: root.likesCount
                liked: root.liked
                authorName: root.authorName
                anonymous: root.anonymous
            }
        }
    }
}
