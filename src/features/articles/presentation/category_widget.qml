import QtQuick
import Tamsel

// One category in the grid: its picture, the number of its articles and its title.
Rectangle {
    id: root
    property string categoryTitle
    property string imageUrl
    property string count
    signal opened()

    objectName: "articleCategoryWidget"
    radius: 12
    color: Theme.colors.cardBackground
    border.width: 1
    border.color: Theme.dividerColor

    Accessible.role: Accessible.Button
    Accessible.name: categoryTitle
    Accessible.onPressAction: root.opened()

    CachedImage {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        height: parent.height * 0.55
        borderRadius: 8
        fit: Image.PreserveAspectFit
        imageUrl: root.imageUrl
    }
    CategoryItemsCount {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        count: root.count
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        text: root.categoryTitle
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: Theme.font(13, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    MouseArea { anchors.fill: parent; onClicked: root.opened() }
}
