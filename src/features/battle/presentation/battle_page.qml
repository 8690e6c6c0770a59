import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import QtQuick.Layouts
import Tamsel

// "/battle": the eight tours (start, progress, retry after a slip) and their badges.
Page {
    id: page
    title: qsTr("Battle")
    Accessible.name: title
    property var route
    readonly property BattleCubit cubit: route ? route.holder("battleCubit") : null
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    Component.onCompleted: if (cubit) cubit.load()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Connections {
        target: page.cubit
        function onStartSucceeded() { detailsSheet.close() }
        function onStartFailed() { detailsSheet.close() }
        function onTourCompleted(tour) {
            completeDialog.tour = tour
            completeDialog.open()
        }
    }

    TabBar {
        id: tabs
        objectName: "battleTabs"
        width: parent.width
        AppTabButton { text: qsTr("Tours") }
        AppTabButton { text: qsTr("Badges") }
    }
    Row {
        id: updatingRow
        anchors.top: tabs.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.cubit && page.cubit.updating
        height: visible ? 28 : 0
        spacing: 8
        BusyIndicator { width: 20; height: 20; running: parent.visible }
        Text { text: qsTr("Updating..."); textFormat: Text.PlainText; font: Theme.font(12, 500)
            color: Theme.hintColor }
    }

    AppLoading { anchors.centerIn: parent; visible: page.status === LoadStatus.Loading }
    ErrorContainer {
        objectName: "battleError"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    StackLayout {
        id: views
        anchors.top: updatingRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.status === LoadStatus.Loaded
        currentIndex: tabs.currentIndex

        // Tours
        Flickable {
            contentHeight: toursColumn.height + 30
            clip: true
            Column {
                id: toursColumn
                x: 16; y: 12
                width: parent.width - 32
                spacing: 12
                Repeater {
                    model: page.cubit ? page.cubit.availableTours : []
                    delegate: TourCard { required property var modelData; tour: modelData }
                }
                Text {
                    visible: page.cubit && page.cubit.completedTours.length > 0
                    text: qsTr("Completed Challenges")
                    textFormat: Text.PlainText; font: Theme.font(16, 800); color: Theme.textTheme.bodyMedium.color
                }
                Repeater {
                    model: page.cubit ? page.cubit.completedTours : []
                    delegate: TourCard { required property var modelData; tour: modelData }
                }
            }
        }
        // Badges
        GridView {
            objectName: "badgesGrid"
            clip: true
            cellWidth: width / 3
            cellHeight: cellWidth * 1.25
            model: page.cubit ? page.cubit.allTours : []
            delegate: Item {
                required property var modelData
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData.badgeName + ", " + (modelData.completed ? qsTr("Completed") : qsTr("Locked"))
                Accessible.onPressAction: { badgeSheet.tour = modelData; badgeSheet.open() }
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    TourIcon { anchors.horizontalCenter: parent.horizontalCenter; tour: modelData
                        layer.enabled: !modelData.completed; layer.effect: Desaturate { desaturation: 1.0 } }
                    Text { width: 100; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: modelData.badgeName
                        textFormat: Text.PlainText; font: Theme.font(12, 700); color: Theme.textTheme.bodyMedium.color }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        AppSVGImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter
                            source: modelData.completed ? "qrc:/assets/icons/completed_check.svg" : "qrc:/assets/icons/lock.svg"
                            tint: modelData.completed ? Colours.earnedBadge : Theme.hintColor }
                        Text { text: modelData.completed ? qsTr("Completed") : qsTr("Locked")
                            textFormat: Text.PlainText; font: Theme.font(11, 500)
                            color: modelData.completed ? Colours.earnedBadge : Theme.hintColor }
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: { badgeSheet.tour = modelData; badgeSheet.open() } }
            }
        }
    }

    component TourCard: Rectangle {
        id: card
        property var tour
        objectName: "tour" + (tour ? tour.id : "")
        width: parent ? parent.width : 300
        height: cardColumn.height + 24
        radius: 16
        color: Theme.colors.cardBackground
        border.color: Theme.dividerColor
        Column {
            id: cardColumn
            x: 12; y: 12
            width: parent.width - 24
            spacing: 8
            Row {
                objectName: "tourHeader"
                anchors.left: parent.left
                spacing: 10
                TourIcon { tour: card.tour }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { text: card.tour.name; textFormat: Text.PlainText; font: Theme.font(15, 800)
                        color: Theme.textTheme.bodyMedium.color }
                    Row {
                        spacing: 6
                        Text { text: qsTr("%1 Days").arg(card.tour.days)
                            textFormat: Text.PlainText; font: Theme.font(12, 600); color: card.tour.mainColor }
                        AppSVGImage { objectName: "completedMark"; visible: card.tour.completed; width: 14; height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/icons/completed_check.svg"; tint: Colours.earnedBadge }
                        Text { visible: card.tour.completed; text: qsTr("Completed")
                            textFormat: Text.PlainText; font: Theme.font(12, 600); color: Colours.earnedBadge }
                    }
                }
            }
            Text { width: parent.width; wrapMode: Text.Wrap; text: card.tour.description; textFormat: Text.PlainText
                font: Theme.font(13, 400); color: Theme.hintColor }
            // Slipped: retry.
            Column {
                visible: card.tour.showSlipped
                width: parent.width
                spacing: 6
                Image { objectName: "slippedPicture"; anchors.horizontalCenter: parent.horizontalCenter
                    width: 72; height: 72; source: "qrc:/assets/images/failure.png"; fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(144, 144); smooth: true }
                Text { objectName: "slippedText"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                    text: qsTr("You failed this round. You can try again.")
                    textFormat: Text.PlainText; font: Theme.font(13, 600); color: Colours.warning }
                CustomButton { width: parent.width; text: qsTr("Retry")
                    onTap: { detailsSheet.tour = card.tour; detailsSheet.open() } }
            }
            CustomButton {
                objectName: "startTourButton"
                visible: card.tour.showStart
                width: parent.width
                fillColor: card.tour.available ? card.tour.mainColor : Colours.cancelButton
                text: qsTr("Start Now")
                Accessible.name: qsTr("Start Now: %1").arg(card.tour.name)
                Accessible.description: card.tour.available ? "" : qsTr("Not available: one challenge at a time")
                child: Row {
                    spacing: 8
                    AppSVGImage { objectName: "startCup"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/assets/icons/outlined_cup.svg"; tint: Colours.onAccent }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Start Now")
                        textFormat: Text.PlainText; font: Theme.textTheme.labelMedium.font; color: Colours.onAccent }
                }
                onTap: {
                    if (card.tour.available) { detailsSheet.tour = card.tour; detailsSheet.open() }
                    else oneAtATime.open()
                }
            }
            Column {
                visible: card.tour.showProgress
                width: parent.width
                spacing: 6
                Row {
                    width: parent.width
                    Row { width: parent.width / 2; spacing: 4
                        Text { text: qsTr("Start"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Theme.hintColor }
                        Text { objectName: "cardStart"; text: card.tour.startText
                            textFormat: Text.PlainText; font: Theme.font(12, 700); color: Theme.textTheme.bodyMedium.color } }
                    Row { width: parent.width / 2; spacing: 4
                        Text { text: qsTr("End"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Theme.hintColor }
                        Text { text: card.tour.endText
                            textFormat: Text.PlainText; font: Theme.font(12, 700); color: Theme.textTheme.bodyMedium.color } }
                }
                Row {
                    width: parent.width
                    Text { objectName: "progressDay"; width: parent.width / 2
                        text: qsTr("Day %1").arg(card.tour.progressDay); textFormat: Text.PlainText
                        font: Theme.font(12, 700); color: card.tour.mainColor }
                    Text { width: parent.width / 2; text: qsTr("The Goal : %1").arg(card.tour.days)
                        textFormat: Text.PlainText; font: Theme.font(12, 700); color: Theme.textTheme.bodyMedium.color }
                }
                Rectangle {
                    width: parent.width; height: 8; radius: 4; color: card.tour.secondColor
                    Rectangle { width: parent.width * card.tour.progress; height: parent.height; radius: 4
                        color: card.tour.mainColor }
                }
            }
            CustomButton {
                visible: card.tour.completed
                width: parent.width
                text: qsTr("Show Badge")
                onTap: { badgeSheet.tour = card.tour; badgeSheet.open() }
            }
        }
    }

    CounterMessageDialog {
        id: oneAtATime
        objectName: "oneTourAtATime"
        animation: "qrc:/assets/lottie/outlined_info.json"
        heading: qsTr("A challenge is already underway!")
        message: qsTr("You can only have one active challenge at a time. Complete or fail your current challenge before starting a new one.")
        confirmText: qsTr("Ok")
        onConfirmed: close()
    }

    // The details of a tour before it starts.
    ChallengeDetailsSheet {
        id: detailsSheet
        busy: page.cubit ? page.cubit.startBusy : false
        onConfirmed: page.cubit.start()
    }

    CompleteChallengeDialog {
        id: completeDialog
    }

    BadgeDetailsSheet {
        id: badgeSheet
    }
}
