import QtQuick
import Tamsel

// A message's text: the room's styled form of it (`styledText`: every character of the
// server's text escaped; a mention of a room member as "@" and the first name in bold, a link
// in the link colour). A tap on a mention gives its link.
Text {
    id: root
    property string styledText
    signal mentionTapped(string link)

    text: styledText
    textFormat: Text.StyledText
    linkColor: Theme.primaryColor
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Colours.text

    onLinkActivated: link => root.mentionTapped(link)
}
