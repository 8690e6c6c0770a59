import QtQuick
import QtQuick.Controls
import Tamsel

// A notice of the composer: its picture (each notice gives its own), a centred text and "Ok".
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: root.text }
    property Component picture
    property string text
    default property alias extra: more.data

    modal: true
    padding: 20
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 30 : 330, 400)
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 16
        Loader {
            objectName: "noticePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: root.picture
        }
        Text {
            objectName: "noticeText"
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(14, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        Item {
            id: more
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
        CustomButton {
            objectName: "noticeOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
