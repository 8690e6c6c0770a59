import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import QtQuick.Layouts
import Tamsel

// "/battle": the eight tours (start, progress, retry after a slip) and their badges.
Page {
    id: page
    title: L.t("Battle", "المعركة")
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
        AppTabButton { text: L.t("Tours", "الجولات") }
        AppTabButton { text: L.t("Badges", "الشارات") }
    }
    Row {
        id: updatingRow
        anchors.top: tabs.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.cubit && page.cubit.updating
        height: visible ? 28 : 0
        spacing: 8
        BusyIndicator { width: 20; height: 20; running: parent.visible }
        Text { text: L.t("Updating...", "جاري التحديث..."); textFormat: Text.PlainText; font: Theme.font(12, 500)
            color: Theme.hintColor }
    }

    AppLoading { anchors.centerIn: parent; visible: page.status === LoadStatus.Loading }
    RetryErrorView {
        objectName: "battleError"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: page.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
        onRetry: page.cubit.load()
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
                    text: L.t("Completed Challenges", "التحديات المكتملة")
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
                Accessible.name: modelData.badgeName + ", " + (modelData.completed ? L.t("Completed", "مكتمل") : L.t("Locked", "مغلق"))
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
                        Text { text: modelData.completed ? L.t("Completed", "مكتمل") : L.t("Locked", "مغلق")
                            textFormat: Text.PlainText; font: Theme.font(11, 500)
                            color: modelData.completed ? Colours.earnedBadge : Theme.hintColor }
                    }
                }
                TapHandler { onTapped: { badgeSheet.tour = modelData; badgeSheet.open() } }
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
                        Text { text: card.tour.days + " " + L.t("Days", "يوم")
                            textFormat: Text.PlainText; font: Theme.font(12, 600); color: card.tour.mainColor }
                        AppSVGImage { objectName: "completedMark"; visible: card.tour.completed; width: 14; height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/icons/completed_check.svg"; tint: Colours.earnedBadge }
                        Text { visible: card.tour.completed; text: L.t("Completed", "مكتمل")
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
                AppSVGImage { objectName: "slippedPicture"; anchors.horizontalCenter: parent.horizontalCenter
                    width: 72; height: 72; source: "qrc:/assets/images/failure.svg" }
                Text { objectName: "slippedText"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                    text: L.t("You failed this round. You can try again.", "لقد أخفقت فى هذة الجولة يمكنك إعادة المحاولة")
                    textFormat: Text.PlainText; font: Theme.font(13, 600); color: Colours.warning }
                CustomButton { width: parent.width; text: L.t("Retry", "أعد المحاولة")
                    onTap: { detailsSheet.tour = card.tour; detailsSheet.open() } }
            }
            CustomButton {
                objectName: "startTourButton"
                visible: card.tour.showStart && !card.tour.completed
                width: parent.width
                fillColor: card.tour.available ? card.tour.mainColor : Colours.cancelButton
                text: L.t("Start Now", "ابدأ")
                Accessible.name: L.t("Start Now", "ابدأ") + ": " + card.tour.name
                Accessible.description: card.tour.available ? "" : L.t("Not available: one challenge at a time", "غير متاح: تحدٍّ واحد في كل مرة")
                child: Row {
                    spacing: 8
                    AppSVGImage { objectName: "startCup"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/assets/icons/outlined_cup.svg"; tint: Colours.onAccent }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: L.t("Start Now", "ابدأ")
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
                    Text { width: parent.width / 2; text: L.t("Start", "البداية") + ": " + card.tour.startText
                        textFormat: Text.PlainText; font: Theme.font(12, 500); color: Theme.textTheme.bodyMedium.color }
                    Text { width: parent.width / 2; text: L.t("End", "النهاية") + ": " + card.tour.endText
                        textFormat: Text.PlainText; font: Theme.font(12, 500); color: Theme.textTheme.bodyMedium.color }
                }
                Row {
                    width: parent.width
                    Text { objectName: "progressDay"; width: parent.width / 2
                        text: L.t("Day", "يوم") + " " + card.tour.progressDay; textFormat: Text.PlainText
                        font: Theme.font(12, 700); color: card.tour.mainColor }
                    Text { width: parent.width / 2; text: L.t("The Goal", "الهدف") + " : " + card.tour.days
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
                text: L.t("Show Badge", "اعرض الشارة")
                onTap: { badgeSheet.tour = card.tour; badgeSheet.open() }
            }
        }
    }

    CounterMessageDialog {
        id: oneAtATime
        objectName: "oneTourAtATime"
        heading: L.t("A challenge is already underway!", "يوجد تحدي جار بالفعل!")
        message: L.t("You can only have one active challenge at a time. Complete or fail your current challenge before starting a new one.",
                     "يمكنك أن تخوض تحديًا نشطًا واحدًا فقط بذات الوقت. أكمل أو أخفق في تحديك الحالي قبل بدء تحدٍ جديد.")
        confirmText: L.t("Ok", "حسنا")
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
