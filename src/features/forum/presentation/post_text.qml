import QtQuick
import Tamsel

// A post's or comment's text as plain text, with its web addresses and hashtags marked up
// as links by LinkifiedText. A tap on a link gives `linkActivated(href)` (a hashtag reads
// "hashtag:<tag>"), a tap elsewhere `tapped()`, a long press `copyRequested()`. A screen
// reader reads the shown text once, as the text item itself (named by what it shows, links
// as their shown words), and reaches each link on its own (AccessibleLinks).
Item {
    id: root
    property alias text: linkified.text
    readonly property alias links: linkified.links
    property bool pressed: false

    signal linkActivated(string href)
    signal tapped()
    signal copyRequested()

    implicitHeight: label.implicitHeight
    width: parent ? parent.width : 300

    LinkifiedText { id: linkified; linkColor: Theme.primaryColor }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colours.quoteBackground
        visible: root.pressed
    }
    Text {
        id: label
        objectName: "postText"
        width: parent.width
        text: linkified.html
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font: Theme.font(14, 400)
        color: Theme.colors.strongText
    }
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        pressAndHoldInterval: 500
        onPressAndHold: root.pressed = true
        onCanceled: root.pressed = false
        onReleased: {
            if (root.pressed) {
                root.pressed = false
                root.copyRequested()
            }
        }
        onClicked: (mouse) => {
            const href = label.linkAt(mouse.x, mouse.y)
            if (href.length > 0)
                root.linkActivated(href)
            else
                root.tapped()
        }
    }
    AccessibleLinks {
        links: linkified.links
        onActivated: (href) => root.linkActivated(href)
    }
}
