import QtQuick
import Tamsel

// Over the universal chat's field while a message is answered: the reply icon, "Replying to"
// and its sender, and the close icon that lets it go.
Row {
    id: root
    property string name
    signal closeTapped()

    objectName: "universalReplyBox"
    height: visible ? 28 : 0
    spacing: 6
    AppSVGImage {
        objectName: "universalReplyIcon"
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: "qrc:/assets/icons/reply.svg"
        tint: Colours.text
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 54
        text: qsTr("Replying to %1").arg(root.name)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Colours.text
    }
    AppSVGImage {
        objectName: "closeUniversalReply"
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: "qrc:/assets/icons/close.svg"
        tint: Colours.text
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Cancel reply")
        Accessible.onPressAction: root.closeTapped()
        MouseArea { anchors.fill: parent; onClicked: root.closeTapped() }
    }
}
