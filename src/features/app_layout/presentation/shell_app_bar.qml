import QtQuick
import QtQuick.Layouts
import Tamsel

// The app bar of the shell's settings pages: the back button and the title.
Rectangle {
    id: bar

    property string title

    color: Theme.appBarBackground
    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 16
        DefaultBackButton {}
        Text {
            objectName: "appBarTitle"
            Layout.fillWidth: true
            text: bar.title
            textFormat: Text.PlainText
            font: Theme.appBarTitle.font
            color: Theme.appBarForeground
            elide: Text.ElideRight
        }
    }
}
