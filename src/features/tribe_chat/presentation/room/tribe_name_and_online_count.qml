import QtQuick
import Tamsel

// The tribe's round icon beside its outlined name, with a green dot and the number of
// members online under the name.
Item {
    id: root
    property string tribeIcon
    property string tribeName
    property int onlineCount: 0

    CachedImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        circle: true
        imageUrl: root.tribeIcon
    }
    Column {
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "tribeName"
            width: parent.width
            text: root.tribeName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.ExtraBold
            // White lettering outlined in black, in both themes.
            color: Colours.onAccent
            style: Text.Outline
            styleColor: Colours.titleOutline
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Rectangle {
                width: 10; height: 10; radius: 5
                color: Colours.roomLive
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "onlineCount"
                text: root.onlineCount
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.ExtraBold
                color: Theme.appBarForeground
                Accessible.name: qsTr("Members online: %1").arg(text)
            }
        }
    }
}
