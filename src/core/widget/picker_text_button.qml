import QtQuick
import Tamsel

// A picker's "Cancel" or "OK": the text alone, at 16 and weight 300, in `color`.
Item {
    id: root
    property string text
    property color color: Theme.primaryColor
    signal tap()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tap()

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(16, 300)
        color: root.color
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
