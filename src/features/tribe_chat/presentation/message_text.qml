import QtQuick
import Tamsel

// A message's text: the room's styled form of it (`styledText`: every character of the
// server's text escaped; a mention of a room member as "@" and the first name, a link). A
// mention reads in the primary colour at weight 600, not underlined: a text holding one is laid
// out as rich text, which takes the link's style (styled text underlines every link and knows
// no weight of 600); a text without one stays the lighter styled text, and so does a text cut to
// a line (rich text neither cuts nor elides). A tap on a mention gives its link.
Text {
    id: root
    property string styledText
    signal mentionTapped(string link)

    readonly property bool hasLinks: maximumLineCount > 1 && styledText.indexOf("<a ") >= 0
    readonly property string linkStyle: "<style>a{color:" + Theme.primaryColor + ";text-decoration:none}</style>"

    text: hasLinks ? linkStyle + styledText : styledText
    textFormat: hasLinks ? Text.RichText : Text.StyledText
    linkColor: Theme.primaryColor
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Colours.text

    onLinkActivated: link => root.mentionTapped(link)
}
