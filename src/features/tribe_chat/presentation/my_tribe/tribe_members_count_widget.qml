import QtQuick
import Tamsel

// The group picture beside the tribe's members and its capacity ("12/30").
Row {
    id: root
    property int count
    property int capacity

    spacing: 6
    Image {
        objectName: "memberCountImage"
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: "qrc:/assets/icons/group_png.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
    Text {
        objectName: "memberCount"
        anchors.verticalCenter: parent.verticalCenter
        text: root.count + "/" + root.capacity
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: Colours.onAccent
    }
}
