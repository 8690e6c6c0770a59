import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// A promise waiting for review: a white rounded card on a faint shadow with its author, its
// text, its first hashtag and the decisions the moderator holds the rights to.
Item {
    id: root
    property int promiseId
    property string content
    property bool anonymous: false
    property string authorName
    property string authorPicture
    property bool authorIsAdmin: false
    property bool authorIsMale: false
    property bool isBadged: false
    property string badgeName
    property string shieldPicture
    property var hashtags: []
    property bool canApprove: false
    property bool canReject: false
    property bool approving: false
    signal approve()
    signal reject()

    implicitHeight: cardColumn.implicitHeight + 28

    DropShadow {
        anchors.fill: cardBox
        source: cardBox
        verticalOffset: 2
        radius: 8
        samples: 17
        color: Colours.outlineOnLight
    }
    Rectangle {
        id: cardBox
        anchors.fill: parent
        radius: 14
        color: Theme.cardColor
    }
    Column {
        id: cardColumn
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10
        PromisingUserWidget {
            anchors.left: parent.left
            anonymous: root.anonymous
            name: root.authorName
            picture: root.authorPicture
            isAdmin: root.authorIsAdmin
            isMale: root.authorIsMale
            isBadged: root.isBadged
            badgeName: root.badgeName
            shieldPicture: root.shieldPicture
        }
        Text {
            width: parent.width
            text: root.content
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.6
            font: Theme.font(14, 400)
            color: Theme.textTheme.bodyMedium.color
        }
        HashtagText {
            visible: root.hashtags.length > 0
            hashtag: root.hashtags.length > 0 ? root.hashtags[0].hashtag : ""
        }
        AcceptAndRefuseRowButtons {
            width: parent.width
            promiseId: root.promiseId
            canApprove: root.canApprove
            canReject: root.canReject
            approving: root.approving
            onApprove: root.approve()
            onReject: root.reject()
        }
    }
}
