import QtQuick
import Tamsel

// One promise: its author (nothing of the author for an anonymous one), the text, its
// hashtags, and like, share and save with the time it was written. The card is what a share
// captures: while it is captured (`capturing`, set by the capture) it carries the
// application's logo as well.
Rectangle {
    id: root
    property int promiseId
    property string content
    property int likesCount: 0
    property bool liked: false
    property bool bookmarked: false
    property bool pinned: false
    property bool anonymous: false
    property string authorName
    property string authorPicture
    property bool authorIsAdmin: false
    property bool authorIsMale: false
    property bool isBadged: false
    property string badgeName
    property string shieldPicture
    property var hashtags: []
    property string createdAt
    property bool canPin: false
    property bool capturing: false

    signal likeClicked()
    signal bookmarkClicked()
    signal shareClicked()
    signal pinClicked()
    signal hashtagClicked(var hashtag)
    signal textLongPressed()

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: root.authorIsMale ? Colours.promiseCardMale : Colours.promiseCardFemale
    border.color: Theme.dividerColor

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: 40
            PromisingUserWidget {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anonymous: root.anonymous
                name: root.authorName
                picture: root.authorPicture
                isAdmin: root.authorIsAdmin
                isMale: root.authorIsMale
                isBadged: root.isBadged
                badgeName: root.badgeName
                shieldPicture: root.shieldPicture
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppSVGImage {
                    objectName: "pinMark"
                    visible: root.pinned
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "qrc:/assets/icons/pinned_post.svg"
                    tint: Colours.brandAccent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Pinned")
                }
                Image {
                    objectName: "captureLogo"
                    visible: root.capturing
                    width: 32; height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/assets/icons/app_logo.png"
                    sourceSize: Qt.size(96, 96)
                    smooth: true
                }
                PromiseOptionsButton {
                    visible: root.canPin
                    anchors.verticalCenter: parent.verticalCenter
                    pinned: root.pinned
                    onPinChosen: root.pinClicked()
                }
            }
        }

        PromiseContentText {
            width: parent.width
            text: root.content
            canCopy: root.canPin
            onCopyRequested: root.textLongPressed()
        }

        Flow {
            width: parent.width
            spacing: 8
            visible: root.hashtags.length > 0
            Repeater {
                model: root.hashtags
                delegate: HashtagText {
                    required property var modelData
                    hashtag: modelData.hashtag
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: root.hashtagClicked(modelData)
                    MouseArea { anchors.fill: parent; onClicked: root.hashtagClicked(modelData) }
                }
            }
        }

        PromisesInteractionRowIcons {
            width: parent.width
            liked: root.liked
            likesCount: root.likesCount
            bookmarked: root.bookmarked
            createdAt: root.createdAt
            onLikeClicked: root.likeClicked()
            onShareClicked: root.shareClicked()
            onBookmarkClicked: root.bookmarkClicked()
        }
    }
}
