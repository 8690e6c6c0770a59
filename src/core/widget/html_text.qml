import QtQuick
import Tamsel

// HTML from the back end, shown through SafeHtml: harmless formatting only, links open
// outside the application.
Text {
    id: root
    property string html

    objectName: "htmlText"
    text: SafeHtml.toDirectedRichText(html)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font: Theme.font(14, 400)
    color: Colours.text
    linkColor: Theme.primaryColor
    onLinkActivated: (link) => SafeHtml.openLink(link)
}
