import QtQuick
import Tamsel

// One book: its cover (darkened, with a band above and the "completed" badge once read) and
// the options button (download, mark read or not read). A tap opens the reader.
Item {
    id: root
    property LibraryCubit cubit
    property int bookId: 0
    property string title
    property string cover
    property int categoryId: 0
    property bool read: false
    property var book: ({})

    objectName: "bookCard"
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: Context.pushNamed("/single-book", root.book)

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.primaryColor
        visible: root.read
    }
    Item {
        id: frame
        anchors.fill: parent
        anchors.topMargin: root.read ? 3 : 0
        // The shared capsule shadow under the rounded cover.
        CardShadows {
            anchors.fill: coverShape
            source: coverShape
            color: Theme.capsulesShadowColor
        }
        Rectangle {
            id: coverShape
            anchors.fill: parent
            radius: 16
            color: Theme.colors.shimmerBase
        }
        CachedImage {
            objectName: "bookCover"
            anchors.fill: parent
            borderRadius: 16
            imageUrl: root.cover
            overlayColor: root.read ? Colours.pictureShade : "transparent"
        }
        MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/single-book", root.book) }
        CompleteBadge {
            objectName: "bookCompleteBadge"
            visible: root.read
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 8
        }
        BookOptionsButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            cubit: root.cubit
            bookId: root.bookId
            title: root.title
            categoryId: root.categoryId
            read: root.read
        }
    }
}
