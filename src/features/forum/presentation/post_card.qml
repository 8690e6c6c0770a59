import QtQuick
import Tamsel

// A post as a card: the head (author, date, pin, badge or points, menu), the hashtag chips,
// the whole text with its links (laid out as the reader scrolls `viewport`, or the flickable
// the card lies in), the picture or video, the attached link, the reviewer (when
// `showsReviewer`), then the like and comment buttons, the post number and the category.
// `fullText` is the card of the post's own page: a tap on it opens nothing.
// `post` is a row of a post list (the roles of PostListModel); what the card shows is what
// the row holds, but for the like button, which keeps its own copy of the like (taken when
// the card shows the post, flipped at once by a tap, put back when `feed` refuses the like).
// Actions are signals for the page.
Item {
    id: root
    property var post
    property bool showsMenu: true
    property bool showsReviewer: false
    property bool fullText: false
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
    property bool likedShown: false
    property int likesShown: 0
    property bool likedBefore: false
    property int likesBefore: 0
    function takeLike() {
        likedShown = !!(post && post.liked)
        likesShown = post && post.likesCount ? post.likesCount : 0
    }
    function tapLike() {
        if (feed && feed.isLiking(postId))
            return
        likedBefore = likedShown
        likesBefore = likesShown
        likedShown = !likedShown
        likesShown = Math.max(0, likesShown + (likedShown ? 1 : -1))
        likeTapped()
    }
    onPostIdChanged: takeLike()
    Connections {
        target: root.feed
        function onLikeRefused(id) {
            if (id !== root.postId)
                return
            root.likedShown = root.likedBefore
            root.likesShown = root.likesBefore
        }
    }
    // In a list that reuses its cards: the card waits in the list's pool for a later row,
    // hidden; its backdrops in the underlay are hidden with it, and a video it was playing
    // stops (the next row shows its own, not yet played).
    property bool pooled: false
    ListView.onPooled: {
        pooled = true
        if (media.item)
            media.item.playing = false
    }
    ListView.onReused: {
        pooled = false
        takeLike()
    }

    width: parent ? parent.width : 320
    implicitHeight: column.implicitHeight + 24

    // The background of `target` (the card or one of its chips), `at` being where the target
    // lies in the card: in the target, drawn before its children, or in the underlay (the
    // cards' backgrounds first, then the chips').
    component Backdrop: Rectangle {
        required property Item target
        property point at: Qt.point(0, 0)
        parent: root.underlay ? root.underlay : target
        x: root.underlay ? root.x + at.x : 0
        y: root.underlay ? root.y + at.y : 0
        z: root.underlay ? (target === root ? -2 : -1) : 0
        width: target.width
        height: target.height
        visible: target.visible && !root.pooled
    }

    Backdrop {
        target: root
        radius: 12
        color: Theme.colors.cardBackground
    }
    // In a list, pressing the card opens the post: a button that reads the author, the text's
    // start and the post's number (its text items, inside it, are read through it). The whole post is a
    // group that nothing presses: its blocks are read one by one.
    Accessible.role: fullText ? Accessible.Grouping : Accessible.Button
    Accessible.name: post && !fullText ? post.spokenName : ""
    // Only a card in a list offers a press (`fullText` is set when the card is made).
    // The view the card scrolls in when none is given: the nearest flickable around it.
    property Flickable scroller: null
    function findScroller() {
        for (let item = root.parent; item; item = item.parent) {
            if (item.contentY !== undefined && item.flickableDirection !== undefined)
                return item
        }
        return null
    }
    Component.onCompleted: {
        if (root.viewport === null)
            root.scroller = findScroller()
        takeLike()
        if (!root.fullText)
            root.Accessible.pressAction.connect(root.tapped)
    }

    MouseArea { anchors.fill: parent; enabled: !root.fullText; onClicked: root.tapped() }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        PostHeader {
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
        Flow {
            id: hashtags
            objectName: "postHashtags"
            width: parent.width
            spacing: 6
            // The row's hashtags, read once for all the chips.
            readonly property var tagList: root.post ? root.post.hashtags : []
            visible: tagList.length > 0
            // By their number, one at least (hidden for a post without hashtags): a card bound
            // to another row with as many hashtags, or with one or none, keeps its chips and
            // only their words change.
            Repeater {
                model: Math.max(hashtags.tagList.length, 1)
                delegate: Item {
                    id: chip
                    required property int index
                    readonly property string tag: index < hashtags.tagList.length ? hashtags.tagList[index] : ""
                    visible: index < hashtags.tagList.length
                    height: 26
                    width: chipText.implicitWidth + 16
                    Accessible.role: Accessible.Button
                    Accessible.name: "#" + tag
                    Accessible.onPressAction: root.hashtagTapped(tag)
                    Backdrop {
                        target: chip
                        at: Qt.point(column.x + hashtags.x + chip.x, column.y + hashtags.y + chip.y)
                        radius: 13
                        color: Theme.colors.primaryTintLight
                    }
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: "#" + chip.tag
                        textFormat: Text.PlainText
                        font: Theme.font(12, 500)
                        color: Theme.primaryColor
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.hashtagTapped(chip.tag) }
                }
            }
        }
        // The whole text, in a list as on the post's page: laid out block by block as the
        // reader scrolls the view the card lies in.
        MemberLongText {
            objectName: "postBody"
            width: parent.width
            text: root.post ? root.post.content : ""
            expanded: true
            viewport: root.viewport !== null ? root.viewport : root.scroller
            onLinkActivated: (href) => root.linkActivated(href)
            onTapped: root.tapped()
            // A long press copies the whole text and says so in the snack bar.
            onCopyRequested: {
                if (root.feed)
                    root.feed.copyPressedText(root.postId)
                copied.active = true
                copied.item.show(qsTr("Text Copied!"))
            }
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
            sourceComponent: PostMedia {
                url: media.shown ? root.post.attachment : ""
                isVideo: media.shown && root.post.attachmentIsVideo
            }
        }
        // The attached link and the reviewer, made only for a post that shows them.
        Loader {
            width: parent.width
            active: root.post !== undefined && root.post !== null && root.post.link.length > 0 && root.post.linkTitle.length > 0
            visible: active
            sourceComponent: Text {
                objectName: "postLink"
                text: root.post ? root.post.linkTitle : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.underline: true
                color: Theme.primaryColor
                elide: Text.ElideRight
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: root.attachedLinkTapped(root.post.link)
                MouseArea { anchors.fill: parent; onClicked: root.attachedLinkTapped(root.post.link) }
            }
        }
        Loader {
            width: parent.width
            active: root.showsReviewer && root.post !== undefined && root.post !== null && root.post.reviewedBy.length > 0
            visible: active
            sourceComponent: Text {
                objectName: "postReviewer"
                text: qsTr("Reviewed by : %1").arg(root.post ? root.post.reviewedBy : "")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(12, 400)
                color: Theme.colors.mutedText
            }
        }
        Item {
            id: footer
            width: parent.width
            height: 30
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Item {
                    objectName: "postLike"
                    width: likeRow.implicitWidth
                    height: 28
                    Accessible.role: Accessible.Button
                    Accessible.name: (root.likedShown ? qsTr("Unlike") : qsTr("Like")) + " " + likeCount.text
                    Accessible.onPressAction: root.tapLike()
                    Row {
                        id: likeRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        AppSVGImage {
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            source: root.likedShown ? "qrc:/assets/icons/heart_fill.svg" : "qrc:/assets/icons/heart_line.svg"
                            tint: root.likedShown ? Colours.liked : Colours.secondaryText
                        }
                        Text {
                            id: likeCount
                            objectName: "postLikeCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(root.likesShown)
                            textFormat: Text.PlainText
                            font: Theme.font(13, 500)
                            color: Theme.colors.mutedText
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.tapLike() }
                }
                Item {
                    objectName: "postComments"
                    width: commentRow.implicitWidth
                    height: 28
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Comments %1").arg(commentCount.text)
                    Accessible.onPressAction: root.commentTapped()
                    Row {
                        id: commentRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        AppSVGImage {
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/icons/comment.svg"
                            tint: Colours.secondaryText
                        }
                        Text {
                            id: commentCount
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.post ? String(root.post.commentsCount) : "0"
                            textFormat: Text.PlainText
                            font: Theme.font(13, 500)
                            color: Theme.colors.mutedText
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.commentTapped() }
                }
            }
            Row {
                id: tags
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Item {
                    id: number
                    objectName: "postNumber"
                    height: 24
                    width: numberRow.implicitWidth + 12
                    Backdrop {
                        target: number
                        at: Qt.point(column.x + footer.x + tags.x + number.x, column.y + footer.y + tags.y + number.y)
                        radius: 12
                        color: Theme.colors.panelBackground
                    }
                    Row {
                        id: numberRow
                        anchors.centerIn: parent
                        spacing: 3
                        AppSVGImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/tag.svg"; tint: Theme.colors.mutedText }
                        Text { text: String(root.postId); textFormat: Text.PlainText; font: Theme.font(11, 500); color: Theme.colors.mutedText }
                    }
                }
                Item {
                    id: category
                    objectName: "postCategory"
                    height: 24
                    width: categoryText.implicitWidth + 16
                    Accessible.role: Accessible.Button
                    Accessible.name: categoryText.text
                    Accessible.onPressAction: root.categoryTapped(root.post.categoryId)
                    Backdrop {
                        target: category
                        at: Qt.point(column.x + footer.x + tags.x + category.x, column.y + footer.y + tags.y + category.y)
                        radius: 12
                        color: root.post ? root.post.categoryBackground : "transparent"
                    }
                    Text {
                        id: categoryText
                        anchors.centerIn: parent
                        text: root.post ? root.post.categoryName : ""
                        textFormat: Text.PlainText
                        font: Theme.font(11, 600)
                        color: root.post ? root.post.categoryColor : Colours.textOnLight
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.categoryTapped(root.post.categoryId) }
                }
            }
        }
    }
    // Made at the first long press.
    Loader { id: copied; active: false; sourceComponent: SnackBar {} }
}
