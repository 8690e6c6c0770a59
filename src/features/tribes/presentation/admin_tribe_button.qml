import QtQuick
import Tamsel

// The way to the user's own tribe, for a user who may view any tribe: yellow, with the crown.
CustomButton {
    id: root
    // The user's own tribe ("" without one).
    property string tribeId
    text: qsTr("View my tribe")
    fillColor: Colours.inviteButton
    child: Component {
        Row {
            spacing: 8
            AppSVGImage {
                objectName: "viewMyTribeCrown"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "qrc:/assets/icons/crown.svg"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("View my tribe")
                textFormat: Text.PlainText
                font: Theme.textTheme.labelMedium.font
                color: Colours.textOnLight
            }
        }
    }
    onTap: Context.pushNamed("/single-tribe", root.tribeId)
}
