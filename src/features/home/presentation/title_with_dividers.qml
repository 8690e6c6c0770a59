import QtQuick
import Tamsel

// A section title centred between two thin dividers.
Item {
    id: root
    property string title
    implicitHeight: label.implicitHeight
    width: parent ? parent.width : 300

    Rectangle {
        anchors { left: parent.left; right: label.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.dividerColor
    }
    Text {
        id: label
        objectName: "sectionTitle"
        anchors.centerIn: parent
        text: root.title
        textFormat: Text.PlainText
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Rectangle {
        anchors { left: label.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.dividerColor
    }
}
