import QtQuick
import Tamsel

// The "Home" tab: each category held, its title with the text button "View More" and its
// forward arrow, over a row of its books (24 % of the window's height tall, each book 35 % of
// its width).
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
            height: 40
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
            Item {
                id: more
                objectName: "libraryViewMore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: moreRow.implicitWidth
                implicitHeight: moreRow.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: moreText.text
                Accessible.onPressAction: Context.pushNamed("/category-books", section.categoryId)
                Row {
                    id: moreRow
                    spacing: 4
                    Text {
                        id: moreText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("View More")
                        textFormat: Text.PlainText
                        font: Theme.font(14, 500)
                        color: Theme.primaryColor
                    }
                    DirectionalIcon {
                        objectName: "libraryViewMoreArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        forwardSource: "qrc:/assets/icons/arrow_forward.svg"
                        tint: Theme.primaryColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Context.pushNamed("/category-books", section.categoryId)
                }
            }
        }
        ListView {
            objectName: "libraryBooksRow"
            width: parent.width
            height: (root.Window.window ? root.Window.window.height : 690) * 0.24
            orientation: ListView.Horizontal
            leftMargin: 16
            rightMargin: 16
            spacing: 8
            clip: true
            model: section.books
            delegate: BookCard {
                required property var modelData
                width: (root.Window.window ? root.Window.window.width : 360) * 0.35
                height: ListView.view.height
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
