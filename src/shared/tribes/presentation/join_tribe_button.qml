import QtQuick
import Tamsel

// The join button of a tribe's details: a pill lit from its middle, green to ask, red when the
// tribe is closed, grey when joining is blocked. What a tap leads to is the holder's.
Item {
    id: root
    property int kind: JoinButton.Blocked
    signal tapped()
    readonly property bool open: kind === JoinButton.Open
    readonly property bool closed: kind === JoinButton.Closed

    width: 178
    height: 40
    Accessible.role: Accessible.Button
    Accessible.name: joinLabel.text
    Accessible.onPressAction: root.tapped()

    RadialFill {
        objectName: "joinTribeGradient"
        anchors.fill: parent
        radius: height / 2
        centre: root.open ? Colours.joinOpenCentre
              : root.closed ? Colours.joinClosedCentre : Colours.joinUnavailableCentre
        edge: root.open ? Colours.joinOpenEdge
            : root.closed ? Colours.joinClosedEdge : Colours.joinUnavailableEdge
    }
    Text {
        id: joinLabel
        anchors.centerIn: parent
        text: root.closed ? qsTr("Closed") : qsTr("join")
        font: Theme.font(14, 800)
        color: Colours.onAccent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
