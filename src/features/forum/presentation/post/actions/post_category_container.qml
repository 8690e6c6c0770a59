import QtQuick
import Tamsel

// A post's category as a chip: its name on its own background, in its own colour. A tap
// gives `tapped()`. `card` and `at` place its background (PostBackdrop).
Item {
    id: root
    property string name
    property color textColor
    property color background
    required property Item card
    property point at: Qt.point(0, 0)
    signal tapped()

    objectName: "postCategory"
    height: 24
    width: categoryText.implicitWidth + 16
    Accessible.role: Accessible.Button
    Accessible.name: categoryText.text
    Accessible.onPressAction: root.tapped()
    PostBackdrop {
        target: root
        card: root.card
        at: root.at
        radius: 12
        color: root.background
    }
    Text {
        id: categoryText
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        font: Theme.font(11, 600)
        color: root.textColor
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
