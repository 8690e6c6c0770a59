import QtQuick
import Tamsel

// The podium card: its heading, then the users in the order given (the first in the middle,
// raised); the row follows the text direction.
Rectangle {
    id: root
    // The podium in reading order (ChampionsCubit.topRanked).
    property var users: []
    // A fixed height: the list's header does not grow (and the list scroll) as the podium fills.
    implicitHeight: 212
    radius: 16
    color: Theme.cardColor
    border.color: Theme.dividerColor

    // A light wash of the primary colour, on which the white cups pills stand out.
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Qt.alpha(Theme.primaryColor, 0.1)
    }

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10
        Row {
            anchors.left: parent.left
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20; height: 20
                source: "qrc:/assets/icons/challenges_nav_icon.svg"
                sourceSize: Qt.size(40, 40)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "قائمة أعلى أداء"
                textFormat: Text.PlainText
                font: Theme.font(15, 700)
                color: Theme.textTheme.bodyMedium.color
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                // In reading order, each with its place.
                model: root.users
                delegate: TopRankedUser {
                    required property var modelData
                    objectName: "podiumPlace" + modelData.place
                    user: modelData
                    place: modelData.place
                    topPadding: place === 1 ? 0 : 24
                }
            }
        }
    }
}
