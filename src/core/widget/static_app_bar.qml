import QtQuick
import Tamsel

// The app bar of the static and manual pages: DefaultBackButton and a centred title.
Rectangle {
    id: root
    property string title

    implicitHeight: 56
    color: Theme.appBarBackground

    DefaultBackButton {
        id: back
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "appBarTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * (back.width + 8)
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.appBarTitle.font
        color: Theme.appBarTitle.color
    }
}
