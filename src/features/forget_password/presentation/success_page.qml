import QtQuick
import QtQuick.Controls
import Tamsel

// The success page: title and message, the success mark and an "Ok" button that emits
// `done()` (the route closes the page).
// A plain item, not a Page: Page's own `title` cannot be redeclared.
Rectangle {
    id: root
    property string title
    property string message
    signal done()

    color: Theme.scaffoldBackground

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 0
        AuthHeaderWidget { width: parent.width; title: root.title; subtitle: root.message }
        Item {
            width: parent.width
            height: 192 + 64
            Rectangle {
                anchors.centerIn: parent
                width: 150
                height: 150
                radius: 75
                color: Theme.colors.primaryTint
                Rectangle {
                    anchors.centerIn: parent
                    width: 104
                    height: 104
                    radius: 52
                    color: Theme.primaryColor
                    Text {
                        anchors.centerIn: parent
                        text: "\u2713"
                        font: Theme.font(56, 700)
                        color: Colours.onAccent
                    }
                }
            }
        }
        CustomButton {
            width: parent.width
            radius: 4
            text: qsTr("Ok")
            onTap: root.done()
        }
    }
}
