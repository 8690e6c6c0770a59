import QtQuick
import Tamsel

// One of the best tribes: its rank, badge, name and cups. A tap asks for its details.
Item {
    id: root
    property int rank: 1
    property string icon
    property string name
    property int cups
    signal tapped()

    height: 52
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()
    Row {
        anchors.fill: parent
        spacing: 10
        BestTribeIndexWidget { anchors.verticalCenter: parent.verticalCenter; rank: root.rank }
        CachedImage { anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; circle: true; imageUrl: root.icon }
        Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 150; text: root.name; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(14, 700); color: Theme.colors.strongText }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppSVGImage { width: 14; height: 14; source: "qrc:/assets/icons/outlined_cup.svg" }
            Text { text: String(root.cups); textFormat: Text.PlainText; font: Theme.font(12, 600); color: Theme.colors.strongText }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
