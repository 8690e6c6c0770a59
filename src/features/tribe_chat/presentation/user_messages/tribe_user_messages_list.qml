import QtQuick
import Tamsel

// One member's messages in the order the server gives them.
TribeMessageRowsList {
    id: list
    // The member's messages.
    property var messages: null

    objectName: "memberMessagesList"
    topMargin: 24
    bottomMargin: 24
    model: list.messages
}
