import QtQuick
import QtQuick.Controls
import Tamsel

// "/find-Vs-tribe": the user's tribe is ready and an opponent is searched for; a second after
// the page shows, the war is announced.
Page {
    id: page
    title: qsTr("Search for Opponent")
    Accessible.name: title
    property var route
    WarSample { id: sample }

    background: Rectangle { color: Colours.warBackground }
    header: WarAppBar { title: page.title }

    Timer {
        id: announceTimer
        interval: 1000
        running: true
        onTriggered: announcement.open()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        MyTribeCard {
            width: parent.width
            tribeName: sample.ourTribe
        }
        TribeSearchingCard {
            width: parent.width
        }
    }

    WarAnnouncementDialog {
        id: announcement
        objectName: "warAnnouncementDialog"
    }
}
