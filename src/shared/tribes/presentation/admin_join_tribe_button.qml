import QtQuick
import Tamsel

// "View Tribe", for a user who may see hidden tribes: into the tribe's room.
Item {
    id: root
    signal tapped()
    height: viewTribe.height + 16
    CustomButton {
        id: viewTribe
        objectName: "viewTribeButton"
        y: 8
        width: parent.width
        text: qsTr("View Tribe")
        onTap: root.tapped()
    }
}
