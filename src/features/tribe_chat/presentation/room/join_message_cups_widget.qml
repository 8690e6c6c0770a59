import QtQuick
import Tamsel

// The applicant's achievements in a join request: the cups, then the days.
Row {
    id: root
    property string cups
    property string days

    objectName: "joinRequestAchievements"
    spacing: 4
    AppSVGImage { objectName: "joinRequestCupsImage"; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/yellow_cup.svg" }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.cups.length > 0 ? root.cups : "0"
        textFormat: Text.PlainText
        font: Theme.font(12, 400)
        color: Colours.textOnLight
    }
    Item { width: 4; height: 1 }
    AppSVGImage { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/fire.svg"; tint: Colours.fireIcon }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.days.length > 0 ? root.days : "0"
        textFormat: Text.PlainText
        font: Theme.font(12, 400)
        color: Colours.textOnLight
    }
}
