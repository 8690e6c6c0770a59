import QtQuick
import Tamsel

// Post and message text with its web and e-mail addresses as links (hashtags stay plain
// text). The rich text comes escaped from LinkifiedText. A tap on a link opens it; a long
// press copies the text and says so.
Item {
    id: root
    property alias text: linkified.text
    readonly property alias links: linkified.links
    readonly property alias html: linkified.html
    property bool highlighted: false

    signal copied()

    implicitHeight: label.implicitHeight
    width: parent ? parent.width : 300

    // A screen reader reads the shown text once, as the text item itself (named by what it
    // shows), and reaches each link on its own (AccessibleLinks).

    LinkifiedText { id: linkified; linkColor: Theme.primaryColor; hashtags: false }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colours.linkPreviewBackground
        opacity: root.highlighted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
    Text {
        id: label
        width: parent.width
        text: linkified.html
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font: Theme.font(ScreenUtil.sp(14), 400)
        color: Colours.secondaryText
        onLinkActivated: (href) => linkified.openLink(href)
    }
    MouseArea {
        anchors.fill: parent
        // Its taps on links are the link elements' presses for a screen reader.
        Accessible.ignored: true
        acceptedButtons: Qt.LeftButton
        cursorShape: label.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        pressAndHoldInterval: 500
        onPressed: (mouse) => mouse.accepted = true
        onPressAndHold: root.highlighted = true
        onCanceled: root.highlighted = false
        onReleased: {
            if (root.highlighted) {
                root.highlighted = false
                linkified.copyToClipboard()
                snack.show(qsTr("Text Copied!"))
                root.copied()
            }
        }
        onClicked: (mouse) => {
            const href = label.linkAt(mouse.x, mouse.y)
            if (href.length > 0)
                linkified.openLink(href)
        }
    }
    AccessibleLinks {
        links: linkified.links
        onActivated: (href) => linkified.openLink(href)
    }
    SnackBar { id: snack }
}
