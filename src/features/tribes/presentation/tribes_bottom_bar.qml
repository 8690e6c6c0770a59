import QtQuick
import Tamsel

// The create-a-tribe button at the foot of the directory.
Rectangle {
    id: root
    signal createAsked()
    width: parent ? parent.width : 360
    height: 88
    color: "transparent"
    CustomButton {
        objectName: "createTribeButton"
        anchors.centerIn: parent
        width: parent.width - 40
        text: qsTr("Create a Tribe")
        child: Component {
            Row {
                spacing: 8
                AppSVGImage {
                    objectName: "createTribeIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "qrc:/assets/icons/group.svg"
                    tint: Colours.onAccent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Create a Tribe")
                    textFormat: Text.PlainText
                    font: Theme.textTheme.labelMedium.font
                    color: Colours.onAccent
                }
            }
        }
        onTap: root.createAsked()
    }
}
