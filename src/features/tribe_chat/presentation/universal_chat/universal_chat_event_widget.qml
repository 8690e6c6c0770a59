import QtQuick
import Tamsel

// A row of the universal chat's list: what the row holds, shown as a message
// (UniversalChatMessageWidget); what a person does on it is a signal for the page.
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
    required property string styledText
    required property string zoneTimeText
    required property string senderName
    required property string senderPicture
    required property bool isRelatedToPrev
    required property bool hasParent
    required property string parentId
    required property string parentName
    required property string parentContent
    required property string parentStyledText
    required property bool parentIsVoice
    required property bool mine
    // What the menu offers for the message.
    required property bool canCopy
    required property bool canReport

    implicitHeight: message.implicitHeight
    height: implicitHeight

    UniversalChatMessageWidget {
        id: message
        width: parent.width
        event: root
    }
}
