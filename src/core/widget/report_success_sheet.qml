import QtQuick
import QtQuick.Controls
import Tamsel

// Said once a report went through.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Sent Successfully") }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12
        AppSVGImage { objectName: "reportSuccessPicture"; anchors.horizontalCenter: parent.horizontalCenter; width: 90; height: 90
            source: "qrc:/assets/images/report_success.svg" }
        Text {
            width: parent.width
            text: qsTr("Sent Successfully")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.colors.strongText
        }
        Text {
            width: parent.width
            text: qsTr("Report submitted successfully. Moderators will review it as soon as possible, God willing.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Theme.colors.mutedText
        }
        CustomButton { width: parent.width; text: qsTr("Ok"); onTap: root.close() }
    }
}
