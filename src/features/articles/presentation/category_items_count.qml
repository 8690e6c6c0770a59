import QtQuick
import Tamsel

// The badge of a category's number of articles: the file icon and the count as it comes.
Rectangle {
    id: root
    property string count

    objectName: "categoryItemsCount"
    width: countRow.implicitWidth + 12
    height: 22
    radius: 11
    color: Theme.primaryColor
    Row {
        id: countRow
        anchors.centerIn: parent
        spacing: 3
        AppSVGImage { width: 12; height: 12; source: "qrc:/assets/icons/file.svg"; tint: Colours.onAccent; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: root.count
            textFormat: Text.PlainText
            color: Colours.onAccent
            font: Theme.font(11, 700)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
