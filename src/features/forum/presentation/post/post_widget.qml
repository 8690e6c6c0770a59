import QtQuick
import Tamsel

// A post as a card, top to bottom: the head (PostHeaderWidget), the hashtag chips, the whole
// text with its links (laid out as the reader scrolls `viewport`, or the flickable the card
// lies in), the picture or video, the attached link, the reviewer (when `showsReviewer`),
// then the like and comment buttons, the post number and the category.
// `inList` is false for the card of the post's own page: a tap on it opens nothing (nor does
// that page take its comment button's or category's taps).
// `post` is a row of a post list (the roles of PostListModel); what the card shows is what
// the row holds, the like too: a tap on the like button goes to `feed`, which flips the like
// in the post's one copy at once. Actions are signals for the page.
Item {
    id: root
    property var post
    property bool inList: true
    property bool showsMenu: true
    property bool showsReviewer: false
    property Flickable viewport: null
    // In a list, an item behind all of its rows (the list's contentItem): the card draws its
    // background and its chips' there, beneath every card, rather than under its own texts.
    // A smooth rounded rectangle is translucent at its edge, so it is drawn in order with the
    // texts; one lying between a card's texts and the next card's keeps Qt Quick from drawing
    // the same style of text of all cards together, and each card cost a draw per style.
    property Item underlay: null

    signal tapped()
    signal authorTapped()
    signal menuTapped()
    signal likeTapped()
    signal commentTapped()
    signal hashtagTapped(string tag)
    signal categoryTapped(int categoryId)
    signal linkActivated(string href)
    signal attachedLinkTapped(string url)

    readonly property int postId: post ? post.postId : 0
    property ForumCubit feed: null
    // In a list that reuses its cards: the card waits in the list's pool for a later row,
    // hidden; its backdrops in the underlay are hidden with it, and a video it was playing
    // stops (the next row shows its own, not yet played).
    property bool pooled: false
    ListView.onPooled: {
        pooled = true
        if (media.item)
            media.item.playing = false
    }
    ListView.onReused: pooled = false

    width: parent ? parent.width : 320
    implicitHeight: column.implicitHeight + 24

    PostBackdrop {
        target: root
        card: root
        radius: 12
        color: Theme.colors.cardBackground
    }
    // In a list, pressing the card opens the post: a button that reads the author, the text's
    // start and the post's number (its text items, inside it, are read through it). The whole post is a
    // group that nothing presses: its blocks are read one by one.
    Accessible.role: inList ? Accessible.Button : Accessible.Grouping
    Accessible.name: post && inList ? post.spokenName : ""
    // The view the card scrolls in when none is given: the nearest flickable around it.
    property Flickable scroller: null
    function findScroller() {
        for (let item = root.parent; item; item = item.parent) {
            if (item.contentY !== undefined && item.flickableDirection !== undefined)
                return item
        }
        return null
    }
    // Only a card in a list offers a press (`inList` is set when the card is made).
    Component.onCompleted: {
        if (root.viewport === null)
            root.scroller = findScroller()
        if (root.inList)
            root.Accessible.pressAction.connect(root.tapped)
    }

    MouseArea { anchors.fill: parent; enabled: root.inList; onClicked: root.tapped() }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        PostHeaderWidget {
            width: parent.width
            authorName: root.post ? root.post.authorName : ""
            picture: root.post ? root.post.authorPicture : ""
            anonymous: root.post ? root.post.anonymous : false
            dateText: root.post ? root.post.dateText : ""
            pinned: root.post ? root.post.pinned : false
            authorIsAdmin: root.post ? root.post.authorIsAdmin : false
            adminTitle: root.post ? root.post.authorAdminTitle : ""
            points: root.post ? root.post.authorPoints : ""
            showsMenu: root.showsMenu
            onAuthorTapped: root.authorTapped()
            onMenuTapped: root.menuTapped()
        }
        PostHashtagsList {
            id: hashtags
            width: parent.width
            hashtags: root.post ? root.post.hashtags : []
            visible: hashtags.hashtags.length > 0
            card: root
            at: Qt.point(column.x + hashtags.x, column.y + hashtags.y)
            onChosen: (tag) => root.hashtagTapped(tag)
        }
        // The whole text, in a list as on the post's page: laid out block by block as the
        // reader scrolls the view the card lies in.
        PostTextWidget {
            objectName: "postBody"
            width: parent.width
            text: root.post ? root.post.content : ""
            viewport: root.viewport !== null ? root.viewport : root.scroller
            onHashtagTapped: (tag) => root.hashtagTapped(tag)
            onLinkTapped: (url) => root.linkActivated(url)
            onTapped: root.tapped()
        }
        Loader {
            id: media
            // Made for the first post with a picture or video and then kept, hidden for a post
            // without one: a card bound to post after post makes it once.
            readonly property bool shown: root.post !== undefined && root.post !== null && root.post.attachment.length > 0
            property bool made: false
            width: parent.width
            active: shown || made
            visible: shown
            onLoaded: made = true
            sourceComponent: PostAttachmentWidget {
                url: media.shown ? root.post.attachment : ""
                isVideo: media.shown && root.post.attachmentIsVideo
            }
        }
        // The attached link and the reviewer, made only for a post that shows them.
        Loader {
            width: parent.width
            active: root.post !== undefined && root.post !== null && root.post.link.length > 0 && root.post.linkTitle.length > 0
            visible: active
            sourceComponent: PostLinkWidget {
                text: root.post ? root.post.linkTitle : ""
                onTapped: root.attachedLinkTapped(root.post.link)
            }
        }
        Loader {
            width: parent.width
            active: root.showsReviewer && root.post !== undefined && root.post !== null && root.post.reviewedBy.length > 0
            visible: active
            sourceComponent: PostReviewedByWidget { reviewer: root.post ? root.post.reviewedBy : "" }
        }
        Item {
            id: footer
            width: parent.width
            height: 30
            PostActions {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                liked: root.post ? root.post.liked : false
                likesCount: root.post ? root.post.likesCount : 0
                commentsCount: root.post ? root.post.commentsCount : 0
                onLikeTapped: root.likeTapped()
                onCommentTapped: root.commentTapped()
            }
            Row {
                id: tags
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                PostTagWidget {
                    id: number
                    postId: root.postId
                    card: root
                    at: Qt.point(column.x + footer.x + tags.x + number.x, column.y + footer.y + tags.y + number.y)
                }
                PostCategoryContainer {
                    id: category
                    name: root.post ? root.post.categoryName : ""
                    textColor: root.post ? root.post.categoryColor : Colours.textOnLight
                    background: root.post ? root.post.categoryBackground : "transparent"
                    card: root
                    at: Qt.point(column.x + footer.x + tags.x + category.x, column.y + footer.y + tags.y + category.y)
                    onTapped: root.categoryTapped(root.post.categoryId)
                }
            }
        }
    }
}
