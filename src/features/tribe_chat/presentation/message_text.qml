import QtQuick
import Tamsel

// A message's text: the room's styled form of it (every character of the server's text
// escaped; a mention of a room member as "@" and the first name in bold).
Text {
    id: root
    property SingleTribeCubit cubit
    property string content
    // The width of the text on one line (the bubble is no wider than it needs).
    readonly property real naturalWidth: metrics.advanceWidth + 4

    TextMetrics {
        id: metrics
        font: root.font
        text: root.content
    }

    text: cubit ? cubit.styledText(content, Theme.primaryColor) : ""
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Colours.text

    // A mention opens the member's messages.
    onLinkActivated: link => {
        const args = root.cubit ? root.cubit.memberPageArgs(link) : ({})
        if (args.userName !== undefined)
            Context.pushNamed("/tribeUserMessages", args)
    }
}
