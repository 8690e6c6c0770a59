import QtQuick
import Tamsel

// The empty view with a picture 120 high above the text; padding 20.
Item {
    id: root
    property string text: qsTr("No Data")
    property url image
    implicitHeight: column.implicitHeight + 40
    width: parent ? parent.width : 240

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 120
            fillMode: Image.PreserveAspectCrop
            source: root.image
        }
        Text {
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
