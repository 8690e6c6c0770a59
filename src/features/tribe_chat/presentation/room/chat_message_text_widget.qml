import QtQuick
import Tamsel

// A message's text: the room's styled form of it (`styledText`: every character of the
// server's text escaped; a mention of a room member as "@" and the first name, a link). A
// mention reads in the primary colour at weight 600, not underlined: a text holding one is laid
// out as rich text, which takes the link's style (styled text underlines every link and knows
// no weight of 600); a text without one stays the lighter styled text. Cut to one line (a reply's
// preview, the pinned bar, which a tap anywhere opens) it stays styled text, which alone cuts
// and elides, and its mentions are drawn in the primary colour in bold without being links. A
// tap on a mention gives its link.
Text {
    id: root
    property string styledText
    signal mentionTapped(string link)

    ChatMessageTextForm {
        id: form
        styledText: root.styledText
        oneLine: root.maximumLineCount === 1
        mentionColour: Theme.primaryColor
    }

    text: form.text
    textFormat: form.rich ? Text.RichText : Text.StyledText
    linkColor: Theme.primaryColor
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Colours.text

    onLinkActivated: link => root.mentionTapped(link)
}
