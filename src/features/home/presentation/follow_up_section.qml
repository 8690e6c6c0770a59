import QtQuick
import Tamsel

// "Follow Up": the battle tours, the diary and the ninety-day journey.
Column {
    id: root
    width: parent ? parent.width : 330
    spacing: 12

    TitleWithDividers { title: qsTr("Follow Up") }

    Row {
        width: parent.width
        spacing: 10
        readonly property real cell: (width - 2 * spacing) / 3
        FollowUpCard {
            objectName: "followUpBattle"
            width: parent.cell
            title: qsTr("Battle")
            icon: "qrc:/assets/icons/battle/victory.svg"
            onTapped: Context.pushNamed("/battle")
        }
        FollowUpCard {
            objectName: "followUpDiary"
            width: parent.cell
            title: qsTr("Diary")
            icon: "qrc:/assets/icons/edit_outlined.svg"
            onTapped: Context.pushNamed("/recoveryNotes")
        }
        FollowUpCard {
            objectName: "followUpJourney"
            width: parent.cell
            title: qsTr("Journey")
            icon: "qrc:/assets/icons/location.svg"
            onTapped: Context.pushNamed("/journey-map", 0)
        }
    }
}
