import QtQuick
import Tamsel

// One pending post, a bordered card: the author row of a post card, the post number and
// category chips, the text and the attachment, then "Accept" and "Reject". The roles are
// those of a post card.
Rectangle {
    id: root
    required property var model
    property AdminPostsCubit cubit
    readonly property int postId: model.postId
    // The chips draw their own backgrounds: the card is not in a pooling list.
    readonly property Item underlay: null
    readonly property bool pooled: false

    signal linkActivated(string href)
    signal hashtagTapped(string tag)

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
        PostUserWidget {
            width: parent.width
            authorName: root.model.authorName
            picture: root.model.authorPicture
            anonymous: root.model.anonymous
            dateText: root.model.dateText
            pinned: root.model.pinned
            authorIsAdmin: root.model.authorIsAdmin
            adminTitle: root.model.authorAdminTitle
            points: root.model.authorPoints
        }
        Row {
            spacing: 6
            PostTagWidget {
                postId: root.postId
                card: root
            }
            PostCategoryContainer {
                objectName: "adminPostCategory"
                name: root.model.categoryName
                textColor: root.model.categoryColor
                background: root.model.categoryBackground
                card: root
            }
        }
        PostTextWidget {
            objectName: "adminPostBody"
            width: parent.width
            text: root.model.content.length > 0 ? root.model.content : " "
            onLinkTapped: (url) => root.linkActivated(url)
            onHashtagTapped: (tag) => root.hashtagTapped(tag)
        }
        Loader {
            width: parent.width
            active: root.model.attachment.length > 0
            visible: active
            sourceComponent: PostAttachmentWidget {
                url: root.model.attachment
                isVideo: root.model.attachmentIsVideo
            }
        }
        AdminPostActions {
            width: parent.width
            cubit: root.cubit
            postId: root.postId
        }
    }
}
