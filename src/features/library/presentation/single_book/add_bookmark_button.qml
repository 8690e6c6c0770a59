import QtQuick
import Tamsel

// "Add Bookmark": as wide as its content, the bookmark icon and the label on a light
// background. It saves the page shown; the holder says whether it was saved.
CustomButton {
    id: root
    property SingleBookCubit cubit
    property BookmarksCubit bookmarksCubit

    objectName: "addBookmarkButton"
    horizontalPadding: 8
    verticalPadding: 4
    implicitWidth: 18 + 8 + Math.ceil(bookmarkLabel.advanceWidth) + 16
    implicitHeight: Math.max(18, Math.ceil(bookmarkLabel.height)) + 8
    fillColor: Colours.highlightedRow
    text: qsTr("Add Bookmark")
    child: Component {
        Row {
            spacing: 8
            AppSVGImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "qrc:/assets/icons/bookmark.svg"
                tint: Theme.primaryColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add Bookmark")
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Theme.textTheme.bodyMedium.color
            }
        }
    }
    TextMetrics {
        id: bookmarkLabel
        text: qsTr("Add Bookmark")
        font: Theme.font(12, 400)
    }
    onTap: root.bookmarksCubit.addBookmark(root.cubit.bookId, root.cubit.title, root.cubit.fileUrl, root.cubit.currentPage)
}
