import QtQuick
import Tamsel

// The empty view: an optional picture (or an empty 128 × 128 box) above "No Data".
Item {
    id: root
    property string text: qsTr("No Data")
    property url image
    property real imageSize: 128
    property real gap: 8
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    width: parent ? parent.width : implicitWidth

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: ScreenUtil.h(root.gap)
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(root.imageSize)
            height: ScreenUtil.h(root.imageSize)
            source: root.image
            fit: Image.PreserveAspectCrop
        }
        Text {
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(ScreenUtil.sp(14), 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
