import QtQuick
import Tamsel

// A category's header on the library's "Home" tab: its title on one line, and the text button
// "View More" with its forward arrow, which opens the category's books.
Item {
    id: root
    property int categoryId: 0
    property string title

    height: 40
    Text {
        anchors.left: parent.left
        anchors.right: more.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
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
        Accessible.onPressAction: Context.pushNamed("/category-books", root.categoryId)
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
            onClicked: Context.pushNamed("/category-books", root.categoryId)
        }
    }
}
