import QtQuick
import Tamsel

// The "Home" tab: each category's title with "View More", over a row of its books; the next
// page of categories when the list stands at its end.
PagedListView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryHomeView"
    namePrefix: "libraryHome"
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    failed: cubit !== null && cubit.status === LoadStatus.Failed
    errorMessage: cubit ? cubit.errorMessage : ""
    topMargin: 16
    bottomMargin: 16
    spacing: 20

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
                text: qsTr("View More") + " \u203A"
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
