import QtQuick
import Tamsel

// One inbox entry: the title on one line, the body with its links, a divider and the time.
// An entry not yet read has a light blue background.
Rectangle {
    id: root
    property string title
    property string body
    property string createdAt
    property bool read: true

    signal tapped()
    signal linkActivated(string href)

    objectName: "notificationItem"
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: read ? Theme.colors.cardBackground : Colours.unreadNotification
    border.width: 1
    border.color: Theme.dividerColor

    // Read as one button: the title, then the body; its press opens the notification.
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: body
    Accessible.onPressAction: root.tapped()

    // Addresses are links; hashtags stay plain text.
    LinkifiedText { id: linkified; text: root.body; linkColor: Theme.primaryColor; hashtags: false }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
    AccessibleLinks {
        links: linkified.links
        onActivated: (href) => root.linkActivated(href)
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6

        Text {
            objectName: "notificationTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.font(14, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            id: bodyText
            objectName: "notificationBody"
            width: parent.width
            text: linkified.html
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Colours.secondaryText
            MouseArea {
                anchors.fill: parent
                // For a screen reader the card's press and the link elements stand for it.
                Accessible.ignored: true
                cursorShape: bodyText.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: (mouse) => {
                    const href = bodyText.linkAt(mouse.x, mouse.y)
                    if (href.length > 0)
                        root.linkActivated(href)
                    else
                        root.tapped()
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        NotificationTime { text: root.createdAt }
    }
}
