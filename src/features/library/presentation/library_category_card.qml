import QtQuick
import Tamsel

// A category in the library's grid: a grey card with the capsule shadow holding the
// category's darkened picture, its title and the number of its books. A tap opens its books.
Item {
    id: root
    property int categoryId: 0
    property string title
    property string image
    property string itemsCount

    CardShadows {
        anchors.fill: tile
        source: tile
        color: Theme.capsulesShadowColor
    }
    Rectangle {
        id: tile
        objectName: "libraryCategoryCard"
        anchors.fill: parent
        radius: 16
        color: Colours.shelfBackground
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: Context.pushNamed("/category-books", root.categoryId)

        Column {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 6
            CachedImage {
                width: parent.width
                height: 160
                borderRadius: 16
                imageUrl: root.image
                overlayColor: Colours.categoryPictureShade
            }
            Text {
                width: parent.width
                text: root.title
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
                    text: qsTr("%1 Books").arg(root.itemsCount)
                    textFormat: Text.PlainText
                    font: Theme.font(12, 400)
                    color: Colours.categoryTitle
                }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/category-books", root.categoryId) }
    }
}
