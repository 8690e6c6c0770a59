import QtQuick
import Tamsel

// A failure shown in place of content: the error picture above the message.
Item {
    id: root
    property string message
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    width: parent ? parent.width : implicitWidth

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 16
        AppSVGImage {
            objectName: "errorPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            source: "qrc:/assets/icons/error.svg"
        }
        Text {
            objectName: "errorMessage"
            width: parent.width
            // Never a blank sentence: a failure without a readable message says so generically.
            text: WidgetKit.errorMessage(root.message, WidgetKit.isEnglish)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.textTheme.bodySmall.color
        }
    }
}
