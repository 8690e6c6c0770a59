import QtQuick
import Tamsel

// A member's text that may be very long (a post): its start (`preview`), with "...Show More"
// when `truncated`; or, `expanded`, the whole `text` in blocks (TextBlockList), so that no
// item lays out more than a block and only the blocks near what the reader sees are made,
// more of them as `viewport` scrolls towards the last one shown. Each block is a PostText:
// a tap on a link gives `linkActivated(href)`, a tap elsewhere `tapped()`, a long press
// `copyRequested()`.
Column {
    id: root
    property string text
    property string preview
    property bool truncated: false
    property bool expanded: false
    property Flickable viewport: null
    readonly property int shownBlocks: blocks.count

    signal moreTapped()
    signal linkActivated(string href)
    signal tapped()
    signal copyRequested()

    width: parent ? parent.width : 300
    spacing: 0

    // How far below the end of the view the shown blocks reach; the list decides whether to
    // show more.
    function reveal() {
        if (root.expanded && root.viewport !== null)
            blocks.reached(root.mapToItem(root.viewport, 0, root.height).y - root.viewport.height)
    }

    TextBlockList {
        id: blocks
        text: root.expanded ? root.text : ""
    }
    // Made only while shown: a hidden start would still be an (empty) element to a reader.
    Loader {
        width: parent.width
        active: !root.expanded && root.preview.length > 0
        visible: active
        sourceComponent: PostText {
            width: root.width
            text: root.preview
            onLinkActivated: (href) => root.linkActivated(href)
            onTapped: root.tapped()
            onCopyRequested: root.copyRequested()
        }
    }
    Text {
        objectName: "showMore"
        anchors.left: parent.left
        visible: !root.expanded && root.truncated
        topPadding: 4
        text: qsTr("...Show More")
        textFormat: Text.PlainText
        font: Theme.font(14, 500)
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: root.moreTapped()
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.moreTapped()
        }
    }
    Repeater {
        model: blocks
        delegate: PostText {
            required property string block
            objectName: "textBlock"
            width: root.width
            text: block
            onLinkActivated: (href) => root.linkActivated(href)
            onTapped: root.tapped()
            onCopyRequested: root.copyRequested()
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
}
