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
        Rectangle {
            objectName: "myTribeCard"
            width: parent.width
            height: 140
            radius: 12
            color: Colours.warCard
            Row {
                anchors.centerIn: parent
                spacing: 16
                TribeImageBadge { anchors.verticalCenter: parent.verticalCenter }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text { text: sample.ourTribe; font: Theme.font(16, 800); color: Colours.warText }
                    Row {
                        spacing: 6
                        Image {
                            objectName: "readyCheckMark"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: "qrc:/assets/icons/check_mark.png"
                            fillMode: Image.PreserveAspectFit
                            mipmap: true
                        }
                        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Your Tribe is Ready to War"); font: Theme.font(13, 700); color: Colours.warWin }
                    }
                    CupsPill { icon: "qrc:/assets/icons/group_png.png"; text: "10/10" }
                }
            }
        }
        WarContentCardWithTitle {
            width: parent.width
            title: qsTr("Searching for an Opponent")
            AnimatedImage {
                id: searching
                objectName: "searchLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                source: "qrc:/assets/gifs/search_loading.gif"
                fillMode: Image.PreserveAspectFit
                playing: searchingGate.running
                PlaybackGate { id: searchingGate; target: searching }
            }
        }
    }

    WarAnnouncementDialog {
        id: announcement
        objectName: "warAnnouncementDialog"
    }
}
