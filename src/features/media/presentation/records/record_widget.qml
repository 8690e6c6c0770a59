import QtQuick
import QtQuick.Controls
import Tamsel

// One session: its cover (darkened with a check when watched), its title and the options
// menu (favourite, watched).
Item {
    id: root
    property var session: ({})
    property RecordsCubit cubit
    signal tap()

    readonly property bool watched: session.watched === true
    readonly property bool liked: session.liked === true

    height: 76
    Accessible.role: Accessible.Button
    Accessible.name: session.title || ""
    Accessible.onPressAction: root.tap()

    MouseArea { anchors.fill: parent; onClicked: root.tap() }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12
        RecordImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            imageUrl: root.session.image || ""
            watched: root.watched
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 60 - 12 - 40 - 12
            text: root.session.title || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
            font: Theme.font(14, 400)
            color: Theme.textTheme.bodyMedium.color
        }
        RecordOptionsButton {
            objectName: "recordOptions"
            anchors.verticalCenter: parent.verticalCenter
            session: root.session
            cubit: root.cubit
        }
    }
}
