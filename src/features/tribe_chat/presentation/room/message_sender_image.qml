import QtQuick
import Tamsel

// A message's sender as a small round picture. Where taps are on, a tap on the picture of a
// sender with a user name asks for their messages.
CachedImage {
    id: root
    property string firstName
    property var userName
    property bool tapEnabled: false
    signal tapped()

    width: 32
    height: 32
    circle: true
    // A sender without a user name has no page to open.
    function openSender() {
        if (tapEnabled && userName !== undefined)
            tapped()
    }
    Accessible.role: tapEnabled ? Accessible.Button : Accessible.NoRole
    Accessible.name: tapEnabled ? qsTr("Messages of %1").arg(firstName) : ""
    Accessible.onPressAction: openSender()
    MouseArea { anchors.fill: parent; visible: root.tapEnabled; onClicked: root.openSender() }
}
