import QtQuick
import Tamsel

// A message's text: the room's styled form of it (`styledText`: every character of the
// server's text escaped; a mention of a room member as "@" and the first name in bold, a link
// in the link colour). A tap on a mention gives its link.
Text {
    id: root
    property string content
    property string styledText
    signal mentionTapped(string link)
    // The width of the text on one line (the bubble is no wider than it needs).
    readonly property real naturalWidth: metrics.advanceWidth + 4

    TextMetrics {
        id: metrics
        font: root.font
        text: root.content
    }

    text: styledText
    textFormat: Text.StyledText
    linkColor: Theme.primaryColor
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Colours.text

    onLinkActivated: link => root.mentionTapped(link)
}
