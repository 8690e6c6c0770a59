import QtQuick
import Tamsel

// A message's text with its mentions; a tap on a mention is passed on.
ChatMessageTextWidget {
    objectName: "messageText"
}
