import QtQuick
import Tamsel

// The Challenges tab's bar: two rounded icon buttons side by side, the challenges (shown
// selected) and the tribes.
Row {
    id: root
    signal challengesChosen()
    signal tribesChosen()
    spacing: 10

    RoundedIconButton {
        objectName: "challengesTab"
        icon: "qrc:/assets/icons/challenges_nav_icon.svg"
        label: qsTr("Challenges")
        color: Theme.primaryColor
        contentColor: Colours.onAccent
        iconTint: Colours.onAccent
        onTap: root.challengesChosen()
    }
    RoundedIconButton {
        objectName: "tribesTab"
        icon: "qrc:/assets/icons/community_icon.svg"
        label: qsTr("Tribes")
        onTap: root.tribesChosen()
    }
}
