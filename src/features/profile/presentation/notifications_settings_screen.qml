import QtQuick
import QtQuick.Controls
import Tamsel

// "/notifications-settings": the message of the day, the challenges reminder and the tribe
// message notifications, each a switch card.
Page {
    id: page
    title: qsTr("Notifications")
    Accessible.name: title
    property var route
    readonly property NotificationsSettingsCubit cubit: route ? route.holder("notificationsSettingsCubit") : null

    NotificationsSettingsPageState {
        id: pageState
        cubit: page.cubit
        onPickTime: (reminder, hour, minute) => timePicker.showFor(reminder, hour, minute)
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    AppLoading {
        objectName: "settingsLoading"
        visible: !(page.cubit && page.cubit.timesLoaded)
    }

    Flickable {
        anchors.fill: parent
        visible: page.cubit !== null && page.cubit.timesLoaded
        contentHeight: cards.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards
            objectName: "settingsCards"
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            NotificationSwitchCard {
                objectName: "motivationalCard"
                icon: "qrc:/assets/icons/motivational_notifications.svg"
                title: qsTr("Motivational Messages")
                subtitle: pageState.motivationalSubtitle
                checked: page.cubit !== null && page.cubit.dailyMotivationOn
                onSwitchTapped: pageState.motivationalSwitchTapped()
            }
            NotificationSwitchCard {
                objectName: "challengesCard"
                icon: "qrc:/assets/icons/challenges_notifications.svg"
                title: qsTr("Challenges")
                subtitle: pageState.challengesSubtitle
                checked: page.cubit !== null && page.cubit.challengeReminderOn
                onSwitchTapped: pageState.challengesSwitchTapped()
            }
            NotificationSwitchCard {
                objectName: "tribesCard"
                icon: "qrc:/assets/icons/tribes_notifications_swords.svg"
                title: qsTr("Tribes")
                subtitle: qsTr("Tribes messages notifications")
                checked: page.cubit !== null && page.cubit.tribeNotificationsEnabled
                onSwitchTapped: pageState.tribeSwitchTapped()
            }
        }
    }

    TimePickerDialog {
        id: timePicker
        objectName: "timePicker"
        onReminderTimePicked: (reminder, hour, minute) => pageState.timePicked(reminder, hour, minute)
    }

    Popup {
        id: loadingDialog
        objectName: "loadingDialog"
        PopupAccessibleName { popup: loadingDialog; name: qsTr("Loading") }
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: pageState.loadingDialogOpen
        anchors.centerIn: parent
        background: Item {}
        contentItem: Item { implicitWidth: 80; implicitHeight: 100; AppLoading {} }
    }
}
