import QtQuick
import Tamsel

// A failure shown in place of content: the error picture above the message.
Item {
    id: root
    property string message
    implicitWidth: column.implicitWidth + 2 * ScreenUtil.w(16)
    implicitHeight: column.implicitHeight + 2 * ScreenUtil.h(16)
    width: parent ? parent.width : implicitWidth

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * ScreenUtil.w(16)
        spacing: ScreenUtil.h(16)
        AppSVGImage {
            objectName: "errorPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(128)
            height: ScreenUtil.h(128)
            source: "qrc:/assets/icons/error.svg"
        }
        Text {
            objectName: "errorMessage"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.textTheme.bodySmall.color
        }
    }
}
