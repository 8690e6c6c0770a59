import QtQuick
import QtQuick.Controls
import Tamsel

// One message of the universal chat: others' messages start with the sender's picture and,
// unless the sender also wrote the message before, the sender's name; then the reply
// preview, the text and the time. A tap offers copying a text message and reporting another
// member's message; dragging the bubble towards the trailing side answers it too; a tap on the reply
// preview goes to the message it answers. A row of the room's messages: it shows what the row
// holds, and what a person does on it is a signal for the page.
Item {
    id: root
    // The page opens its report sheet for the message.
    signal reportAsked(string messageId)
    // The bubble swiped far enough, Copy chosen in the menu, and a tap on the reply preview.
    signal replyAsked()
    signal copyAsked()
    signal replyTapped()
    required property string messageId
    required property string userId
    required property string shownText
    required property string zoneTimeText
    required property string senderName
    required property string senderPicture
    required property bool isRelatedToPrev
    required property bool hasParent
    required property string parentId
    required property string parentName
    required property string parentContent
    required property bool parentIsVoice
    required property bool mine
    // What the menu offers for the message.
    required property bool canCopy
    required property bool canReport

    implicitHeight: Math.max(bubble.height, picture.visible ? picture.height : 0) + 2
    height: implicitHeight

    CachedImage {
        id: picture
        visible: !root.mine
        anchors.left: parent.left
        anchors.bottom: bubble.bottom
        width: 32
        height: 32
        circle: true
        imageUrl: root.senderPicture
    }

    Rectangle {
        id: bubble
        objectName: "universalMessageBubble"
        readonly property real maxWidth: root.width * 0.75
        anchors.left: root.mine ? undefined : picture.right
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: 8
        width: root.hasParent ? maxWidth : Math.min(maxWidth, Math.max(textMetrics.advanceWidth + 4, nameMetrics.advanceWidth + 4, 60) + 20)
        height: column.implicitHeight + 16
        radius: 12
        color: root.mine ? Colours.ownBubble : Colours.bubble
        Accessible.role: Accessible.Button
        Accessible.name: (root.mine ? "" : root.senderName + ": ") + root.shownText
        Accessible.onPressAction: options.open()
        MouseArea { anchors.fill: parent; onClicked: options.open() }
        // Follows a sideways drag towards the trailing side; one far enough answers the message.
        DragWidget {
            objectName: "universalReplySwipe"
            anchors.fill: parent
            target: bubble
            onAction: root.replyAsked()
        }

        // Widths measured apart from the laid-out texts, whose widths follow the bubble's.
        TextMetrics {
            id: textMetrics
            font.family: Theme.fontFamily
            font.pixelSize: 14
            text: root.shownText
        }
        TextMetrics {
            id: nameMetrics
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            text: !root.mine && !root.isRelatedToPrev ? root.senderName : ""
        }

        Column {
            id: column
            x: 10
            y: 8
            width: bubble.width - 20
            spacing: 4
            Text {
                visible: !root.mine && !root.isRelatedToPrev
                width: parent.width
                text: root.senderName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Colours.mentionText
            }
            Rectangle {
                objectName: "universalParent"
                visible: root.hasParent
                width: parent.width
                height: visible ? parentColumn.implicitHeight + 8 : 0
                radius: 6
                color: Colours.bubbleQuote
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Go to the replied message")
                Accessible.onPressAction: root.replyTapped()
                MouseArea { anchors.fill: parent; onClicked: root.replyTapped() }
                Column {
                    id: parentColumn
                    x: 6
                    y: 4
                    width: parent.width - 12
                    Text {
                        width: parent.width
                        text: root.parentName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Theme.primaryColor
                    }
                    Row {
                        visible: root.parentIsVoice
                        spacing: 4
                        AppSVGImage {
                            objectName: "universalParentMicrophone"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            source: "qrc:/assets/icons/microphone.svg"
                            tint: Colours.bubbleMeta
                        }
                        Text {
                            text: qsTr("Voice Message")
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Colours.bubbleMeta
                        }
                    }
                    Text {
                        visible: !root.parentIsVoice
                        width: parent.width
                        text: root.parentContent
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Colours.bubbleMeta
                    }
                }
            }
            Text {
                id: messageText
                objectName: "universalMessageText"
                width: parent.width
                text: root.shownText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Colours.text
            }
            Text {
                width: parent.width
                text: root.zoneTimeText
                horizontalAlignment: Text.AlignRight
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Colours.deletedMessage
            }
        }
    }

    TribeMessageActionsAnchor {
        id: options
        objectName: "universalMessageOptions"
        anchorItem: bubble
        PopupAccessibleName { popup: options; name: qsTr("Message options") }
        TribeMessageOptionsMenuTile {
            objectName: "universalCopyOption"
            visible: root.canCopy
            text: qsTr("Copy")
            iconSource: "qrc:/assets/icons/copy_post.svg"
            onTriggered: root.copyAsked()
        }
        TribeMessageOptionsMenuTile {
            objectName: "universalReportOption"
            visible: root.canReport
            text: qsTr("Report")
            iconSource: "qrc:/assets/icons/report_post.svg"
            onTriggered: root.reportAsked(root.messageId)
        }
    }
}
