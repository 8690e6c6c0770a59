import QtQuick
import Tamsel

// The "Home" tab: each category's title with "View More", over a row of its books.
ListView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryHomeView"
    clip: true
    model: cubit ? cubit.categories : null
    topMargin: 16
    bottomMargin: 16
    spacing: 20
    boundsBehavior: Flickable.DragAndOvershootBounds
    onContentYChanged: if (!dragging && cubit) cubit.scroll(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)

    delegate: Column {
        id: section
        required property int categoryId
        required property string title
        required property var books

        width: ListView.view.width
        spacing: 8

        Item {
            x: 16
            width: parent.width - 32
            height: 32
            Text {
                anchors.left: parent.left
                anchors.right: more.left
                anchors.verticalCenter: parent.verticalCenter
                text: section.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                id: more
                objectName: "libraryViewMore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: L.t("View More", "عرض المزيد") + " \u203A"
                textFormat: Text.PlainText
                font: Theme.font(13, 700)
                color: Theme.primaryColor
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: Context.pushNamed("/category-books", section.categoryId)
                MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/category-books", section.categoryId) }
            }
        }
        ListView {
            objectName: "libraryBooksRow"
            width: parent.width
            height: 200
            orientation: ListView.Horizontal
            leftMargin: 16
            rightMargin: 16
            spacing: 8
            clip: true
            model: section.books
            delegate: BookCard {
                required property var modelData
                width: 130
                height: 190
                cubit: root.cubit
                bookId: modelData.bookId
                title: modelData.title
                cover: modelData.cover
                categoryId: modelData.categoryId
                read: modelData.read
                book: modelData.book
            }
        }
    }
}
