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
            width: parent.width
            height: 140
            radius: 12
            color: Colours.warCard
            Row {
                anchors.centerIn: parent
                spacing: 16
                Rectangle {
                    width: 80
                    height: 80
                    radius: 12
                    gradient: Gradient {
                        GradientStop { position: 0; color: Colours.tribeGradientStart }
                        GradientStop { position: 1; color: Colours.tribeGradientEnd }
                    }
                    Image { anchors.fill: parent; anchors.margins: 8; source: "qrc:/assets/icons/app_logo.png"; fillMode: Image.PreserveAspectFit }
                }
                Column {
                    spacing: 6
                    Text { text: sample.ourTribe; font: Theme.font(16, 800); color: Colours.warText }
                    Row {
                        spacing: 6
                        Image { width: 18; height: 18; source: "qrc:/assets/icons/check_ok.png"; fillMode: Image.PreserveAspectFit }
                        Text { text: qsTr("Your Tribe is Ready to War"); font: Theme.font(13, 700); color: Colours.warWin }
                    }
                    CupsPill { icon: "qrc:/assets/icons/group.svg"; iconTint: Colours.onAccent; text: "10/10" }
                }
            }
        }
        WarContentCard {
            width: parent.width
            title: qsTr("Searching for an Opponent")
            AppSpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 64; running: true; color: Colours.tribeAccent }
            Item { width: 1; height: 16 }
        }
    }

    Dialog {
        id: announcement
        objectName: "warAnnouncementDialog"
        PopupAccessibleName { popup: announcement; name: qsTr("War Announcement") }
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        background: Rectangle { radius: 16; color: Colours.warCard }
        contentItem: Column {
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("War Announcement")
                font: Theme.font(18, 800)
                color: Colours.warText
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("War Announced With %1").arg(sample.enemyTribe)
                font: Theme.font(14, 700)
                color: Colours.warText
            }
            Rectangle {
                width: parent.width
                height: 90
                radius: 12
                color: Colours.warPanel
                Row {
                    anchors.centerIn: parent
                    spacing: 20
                    Text { anchors.verticalCenter: parent.verticalCenter; text: sample.ourTribe; font: Theme.font(14, 800); color: Colours.warHighlight }
                    Image { width: 48; height: 48; source: "qrc:/assets/icons/swords.png"; fillMode: Image.PreserveAspectFit }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: sample.enemyTribe; font: Theme.font(14, 800); color: Colours.warHighlight }
                }
            }
            StartWarButton {
                objectName: "competeButton"
                width: parent.width
                height: 56
                title: "Compete"
                onTapped: {
                    announcement.close()
                    Context.pushNamed("/war-competition")
                }
            }
        }
    }
}
