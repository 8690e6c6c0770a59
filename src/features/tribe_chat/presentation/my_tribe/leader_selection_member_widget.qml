import QtQuick
import Tamsel

// A member the leaving leader may hand the tribe to: picture, first name over user name, cups;
// the chosen one highlighted. A tap chooses him.
Rectangle {
    id: root
    property string firstName
    property string userName
    property string picture
    property int cups
    property bool chosen: false
    signal tapped()

    height: 52
    radius: 10
    color: chosen ? Colours.brandAccent : Theme.colors.panelBackground
    Accessible.role: Accessible.RadioButton
    Accessible.name: firstName
    Accessible.checked: chosen
    Accessible.onPressAction: root.tapped()
    Row {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 10
        CachedImage { width: 40; height: 40; circle: true; imageUrl: root.picture }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - candidateCups.width - 20
            Text { width: parent.width; text: root.firstName; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(14, 700); color: Theme.colors.strongText }
            Text { width: parent.width; text: root.userName; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(12, 400); color: Theme.colors.mutedText }
        }
        Row {
            id: candidateCups
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppSVGImage { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/outlined_cup.svg"; tint: Colours.cupIcon }
            Text { anchors.verticalCenter: parent.verticalCenter; text: String(root.cups); textFormat: Text.PlainText; font: Theme.font(13, 700); color: Theme.colors.strongText }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
