import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// One request: the member's picture and name, her recording, and the decisions. While a
// decision is on its way the card's buttons wait and the pressed one shows its spinner.
Item {
    id: root
    property string requestId
    property string userName
    property string userImage
    property string attachment
    property bool showPend: true
    property bool busy: false
    // The decision last pressed on this card: "accept", "reject" or "pend".
    property string pressed
    signal accept()
    signal reject()
    signal pend()

    implicitHeight: column.implicitHeight + 32

    DropShadow {
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 16
        color: Theme.cardColor
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Row {
            objectName: "requestAuthor"
            anchors.left: parent.left
            spacing: 10
            PostUserImage {
                size: 40
                imageUrl: root.userImage
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.userName
                textFormat: Text.PlainText
                font: Theme.font(15, 700)
                color: Theme.textTheme.titleLarge.color
            }
        }
        CustomAudioPlayer {
            objectName: "requestPlayer"
            width: parent.width
            url: root.attachment
        }
        Row {
            id: actions
            width: parent.width
            spacing: 8
            readonly property int buttons: root.showPend ? 3 : 2
            CustomButton {
                objectName: "acceptButton"
                width: (actions.width - actions.spacing * (actions.buttons - 1)) / actions.buttons
                text: qsTr("Accept")
                isEnabled: !root.busy
                isLoading: root.busy && root.pressed === "accept"
                onTap: { root.pressed = "accept"; root.accept() }
            }
            CustomButton {
                objectName: "rejectButton"
                width: (actions.width - actions.spacing * (actions.buttons - 1)) / actions.buttons
                fillColor: Colours.warning
                text: qsTr("Reject")
                isEnabled: !root.busy
                isLoading: root.busy && root.pressed === "reject"
                onTap: { root.pressed = "reject"; root.reject() }
            }
            CustomButton {
                objectName: "pendButton"
                visible: root.showPend
                width: (actions.width - actions.spacing * (actions.buttons - 1)) / actions.buttons
                fillColor: Colours.inviteButton
                text: qsTr("Pend")
                isEnabled: !root.busy
                isLoading: root.busy && root.pressed === "pend"
                onTap: { root.pressed = "pend"; root.pend() }
            }
        }
    }
}
