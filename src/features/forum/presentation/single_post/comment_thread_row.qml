import QtQuick
import Tamsel

// One row of the thread: a comment, or one of its unfolded replies under it.
Item {
    id: row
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
    signal hashtagTapped(string tag)

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 320
    implicitHeight: shown.item ? shown.item.implicitHeight : 0

    Loader {
        id: shown
        width: parent.width
        sourceComponent: row.isReply ? reply : comment
    }
    Component {
        id: comment
        CommentWidget {
            commentId: row.commentId
            isReply: row.isReply
            text: row.text
            authorName: row.authorName
            authorPicture: row.authorPicture
            authorIsAdmin: row.authorIsAdmin
            adminTitle: row.adminTitle
            trackerPoints: row.trackerPoints
            anonymous: row.anonymous
            createdAt: row.createdAt
            likesCount: row.likesCount
            liked: row.liked
            repliesCount: row.repliesCount
            canExpand: row.canExpand
            attachment: row.attachment
            isImage: row.isImage
            mention: row.mention
            cubit: row.cubit
            viewport: row.ListView.view
            onMenuRequested: (commentId) => row.menuRequested(commentId)
            onAuthorTapped: (commentId) => row.authorTapped(commentId)
            onLinkActivated: (href) => row.linkActivated(href)
            onHashtagTapped: (tag) => row.hashtagTapped(tag)
        }
    }
    Component {
        id: reply
        CommentReplyWidget {
            commentId: row.commentId
            isReply: row.isReply
            text: row.text
            authorName: row.authorName
            authorPicture: row.authorPicture
            authorIsAdmin: row.authorIsAdmin
            adminTitle: row.adminTitle
            trackerPoints: row.trackerPoints
            anonymous: row.anonymous
            createdAt: row.createdAt
            likesCount: row.likesCount
            liked: row.liked
            repliesCount: row.repliesCount
            canExpand: row.canExpand
            attachment: row.attachment
            isImage: row.isImage
            mention: row.mention
            cubit: row.cubit
            viewport: row.ListView.view
            onMenuRequested: (commentId) => row.menuRequested(commentId)
            onAuthorTapped: (commentId) => row.authorTapped(commentId)
            onLinkActivated: (href) => row.linkActivated(href)
            onHashtagTapped: (tag) => row.hashtagTapped(tag)
        }
    }
}
