import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The "Categories" tab: a grid of two columns of categories (tiles 220 tall, 10 between rows,
// 15 between columns, 15 at the sides, 20 above and below); one opens its books.
GridView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryCategoriesView"
    clip: true
    leftMargin: 15
    rightMargin: 15
    topMargin: 20
    bottomMargin: 10 // with the last row's gap, 20
    cellWidth: (width - 30) / 2
    cellHeight: 230
    model: cubit ? cubit.categories : null

    delegate: Item {
        id: cell
        required property int index
        required property int categoryId
        required property string title
        required property string image
        required property string itemsCount
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight

        // Each column's tile keeps to its outer side: 15 between the two.
        DropShadow {
            anchors.fill: tile
            source: tile
            radius: 3
            samples: 7
            transparentBorder: true
            color: Theme.capsulesShadowColor
        }
        Rectangle {
            id: tile
            objectName: "libraryCategoryCard"
            anchors.left: cell.index % 2 === 0 ? parent.left : undefined
            anchors.right: cell.index % 2 === 0 ? undefined : parent.right
            width: parent.width - 7.5
            height: 220
            radius: 16
            color: Colours.shelfBackground
            Accessible.role: Accessible.Button
            Accessible.name: cell.title
            Accessible.onPressAction: Context.pushNamed("/category-books", cell.categoryId)

            Column {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 6
                CachedImage {
                    width: parent.width
                    height: 160
                    borderRadius: 16
                    imageUrl: cell.image
                    overlayColor: Colours.categoryPictureShade
                }
                Text {
                    width: parent.width
                    text: cell.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
                Row {
                    objectName: "categoryBookCount"
                    spacing: 4
                    AppSVGImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        source: "qrc:/assets/icons/list.svg"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("%1 Books").arg(cell.itemsCount)
                        textFormat: Text.PlainText
                        font: Theme.font(12, 400)
                        color: Colours.categoryTitle
                    }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/category-books", cell.categoryId) }
        }
    }
}
