import QtQuick
import Tamsel

// One comment of the thread, a rounded card: the author row with the menu button, the text,
// the attachment, the like and reply controls and, while its replies are folded, "View n
// replies". Its replies follow it in the thread, each a CommentReplyWidget.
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

    objectName: "comment_" + commentId
    // The thread's list, which the long texts lay out by.
    property Flickable viewport: null
    width: parent ? parent.width : 320
    implicitHeight: card.height + 8

    Rectangle {
        id: card
        width: root.width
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
            PostTextWidget {
                objectName: "commentText"
                visible: root.text.length > 0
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
