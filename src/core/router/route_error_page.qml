import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// Shown in place of a page that cannot be opened: an unknown path or a wrong argument.
Page {
    id: page
    title: qsTr("This page is not available")
    Accessible.name: title

    property var route
    property string location
    property string message

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - ScreenUtil.w(48)
        spacing: ScreenUtil.h(12)

        Label {
            objectName: "routeErrorTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: ScreenUtil.sp(18)
            font.bold: true
            text: qsTr("This page is not available")
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            opacity: 0.7
            font.pixelSize: ScreenUtil.sp(12)
            text: page.location
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            visible: Router.depth > 1
            text: qsTr("Back")
            onClicked: Context.popRoute()
        }
    }
}
