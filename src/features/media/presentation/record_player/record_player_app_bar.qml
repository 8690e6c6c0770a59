import QtQuick
import Tamsel

// The player's bar: back at the start (the session plays on), and the round close button at
// the end, which stops the session and leaves.
Item {
    id: root
    property RecordPlayerCubit cubit

    height: 56
    function closePlayer() {
        if (cubit)
            cubit.stop()
        Context.popRoute()
    }

    DefaultBackButton {
        objectName: "playerBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: Colours.onAccent
    }
    Rectangle {
        objectName: "playerClose"
        width: 36
        height: 36
        radius: 18
        color: Colours.recordsCloseBackground
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.onPressAction: root.closePlayer()
        AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/close.svg"; tint: Colours.onAccent }
        MouseArea { anchors.fill: parent; onClicked: root.closePlayer() }
    }
}
