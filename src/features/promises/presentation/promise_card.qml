import QtQuick
import Tamsel

// One promise: its author (nothing of the author for an anonymous one), the text, its
// hashtags, and like, share and save with the time it was written. The card is what a share
// captures: while it is captured (`capturing`, set by the capture) it carries the
// application's logo in place of the administrators' options button.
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
            PromisingUser {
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
                    visible: root.canPin && !root.capturing
                    anchors.verticalCenter: parent.verticalCenter
                    pinned: root.pinned
                    onPinChosen: root.pinClicked()
                }
            }
        }

        // An administrator's long press lights the text up and copies it when let go; a
        // cancelled press only puts the light out.
        Rectangle {
            id: contentBox
            width: parent.width
            height: contentText.implicitHeight
            radius: 4
            color: Qt.alpha(Colours.promiseTextPressed, textPress.held ? 1 : 0)
            Behavior on color { ColorAnimation { duration: 100 } }
            Text {
                id: contentText
                objectName: "promiseContent"
                width: parent.width
                text: root.content
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.textLongPressed()
            }
            MouseArea {
                id: textPress
                property bool held: false
                anchors.fill: parent
                enabled: root.canPin
                onPressAndHold: held = true
                onReleased: {
                    if (held)
                        root.textLongPressed()
                    held = false
                }
                onCanceled: held = false
            }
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

        Item {
            width: parent.width
            height: 28
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Item {
                    objectName: "likeButton"
                    width: likeRow.implicitWidth
                    height: likeRow.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Like")
                    Row {
                        id: likeRow
                        spacing: 4
                        // The outline asset is white: tinted so that it shows on the light card.
                        AppSVGImage {
                            objectName: "likeHeart"
                            width: 20; height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            source: root.liked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
                            tint: root.liked ? Colours.liked : Theme.textTheme.bodyMedium.color
                        }
                        Text {
                            objectName: "likesCount"
                            text: root.likesCount
                            font: Theme.font(13, 600)
                            color: Theme.textTheme.bodyMedium.color
                        }
                    }
                    Accessible.onPressAction: root.likeClicked()
                    MouseArea { anchors.fill: parent; onClicked: root.likeClicked() }
                }
                Image {
                    objectName: "shareButton"
                    width: 20; height: 20
                    source: "qrc:/assets/icons/share.svg"
                    sourceSize: Qt.size(40, 40)
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Share")
                    Accessible.onPressAction: root.shareClicked()
                    MouseArea { anchors.fill: parent; onClicked: root.shareClicked() }
                }
                AppSVGImage {
                    objectName: "bookmarkButton"
                    width: 20
                    height: 20
                    source: "qrc:/assets/icons/bookmark.svg"
                    tint: root.bookmarked ? Colours.brandAccent : Theme.hintColor
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Save")
                    Accessible.onPressAction: root.bookmarkClicked()
                    MouseArea { anchors.fill: parent; onClicked: root.bookmarkClicked() }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppSVGImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "qrc:/assets/icons/promises_time_icon.svg"
                    tint: Theme.hintColor
                }
                Text {
                    objectName: "promiseDate"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.createdAt
                    textFormat: Text.PlainText
                    font: Theme.font(11, 400)
                    color: Theme.hintColor
                }
            }
        }
    }
}
