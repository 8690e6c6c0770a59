import QtQuick
import Tamsel

// A join or leave notice: its text centred in a full-width box coloured by its kind (1 joined,
// 3 a new leader, any other left).
Item {
    id: root
    property int joinLeave
    property string text

    implicitHeight: noticeBox.height
    Rectangle {
        id: noticeBox
        objectName: "joinLeaveNotice"
        width: parent.width
        height: noticeText.implicitHeight + 16
        radius: 8
        color: root.joinLeave === 1 ? Colours.joinedEvent : (root.joinLeave === 3 ? Colours.leaderChangeEvent : Colours.leftEvent)
        Text {
            id: noticeText
            anchors.centerIn: parent
            width: parent.width - 16
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Colours.textOnLight
        }
    }
}
