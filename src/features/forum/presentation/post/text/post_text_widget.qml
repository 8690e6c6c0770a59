import QtQuick
import Tamsel

// A post's text (a single space when it has none), its web addresses and hashtags marked as
// links, the whole of it laid out a block at a time (TextBlockList) as `viewport` scrolls
// towards the last block shown, so that a long text lays out only what the reader nears. A
// tap on a hashtag gives `hashtagTapped(tag)` (the tag without its "#"), on any other link
// `linkTapped(url)`, elsewhere `tapped()`. A long press tints the pressed block while it is
// held, copies the whole text to the clipboard and says "Text Copied!" in the snack bar.
Item {
    id: root
    property string text
    property Flickable viewport: null
    readonly property int shownBlocks: blocks.count

    signal hashtagTapped(string tag)
    signal linkTapped(string url)
    signal tapped()

    width: parent ? parent.width : 300
    implicitHeight: column.implicitHeight

    // How far below the end of the view the shown blocks reach; the list decides whether to
    // show more.
    function reveal() {
        if (root.viewport !== null)
            blocks.reached(root.mapToItem(root.viewport, 0, root.height).y - root.viewport.height)
    }
    function activate(href) {
        const tag = links.hashtagOf(href)
        if (tag.length > 0)
            root.hashtagTapped(tag)
        else
            root.linkTapped(href)
    }

    // Reads what a tapped link is.
    LinkifiedText { id: links }
    TextBlockList {
        id: blocks
        text: root.text.length > 0 ? root.text : " "
    }
    Column {
        id: column
        width: parent.width
        Repeater {
            model: blocks
            delegate: PostText {
                required property string block
                objectName: "textBlock"
                width: column.width
                text: block
                onLinkActivated: (href) => root.activate(href)
                onTapped: root.tapped()
                onCopyRequested: {
                    blocks.copyText()
                    copied.active = true
                    copied.item.show(qsTr("Text Copied!"))
                }
            }
        }
    }
    // Asked once per turn of the event loop: a new block changes the height, and asking again
    // at once would read the view's positions before it has placed the blocks, and show every
    // block of the text in one go.
    onHeightChanged: Qt.callLater(reveal)
    Connections {
        target: root.viewport
        function onContentYChanged() { Qt.callLater(root.reveal) }
        function onHeightChanged() { Qt.callLater(root.reveal) }
    }
    // Made at the first long press.
    Loader { id: copied; active: false; sourceComponent: SnackBar {} }
}
