import QtQuick
import QtQuick.Controls
import Tamsel

// "/counter-settings": change the shape, set a different start date, reset to zero.
Page {
    id: page
    title: qsTr("Counter Settings")
    Accessible.name: title
    property var route
    readonly property CounterCubit cubit: route ? route.holder("counterCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    component SettingsButton: Rectangle {
        id: card
        property string title
        property string subtitle
        property string note
        property url icon
        signal tapped()
        width: parent ? parent.width : 300
        height: texts.implicitHeight + 28
        radius: 14
        color: Theme.colors.cardBackground
        border.color: Theme.dividerColor
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.description: note !== "" ? subtitle + " " + note : subtitle
        Accessible.onPressAction: card.tapped()
        Row {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            AppSVGImage { width: 30; height: 30; source: card.icon; tint: Theme.primaryColor
                anchors.verticalCenter: parent.verticalCenter }
            Column {
                id: texts
                width: card.width - 70
                spacing: 4
                Text { width: parent.width; text: card.title; textFormat: Text.PlainText; wrapMode: Text.Wrap
                    font: Theme.font(15, 700); color: Theme.textTheme.bodyMedium.color }
                Text { width: parent.width; text: card.subtitle; textFormat: Text.PlainText; wrapMode: Text.Wrap
                    font: Theme.font(13, 400); color: Theme.hintColor }
                Text { width: parent.width; visible: card.note !== ""; text: card.note; textFormat: Text.PlainText
                    wrapMode: Text.Wrap; font: Theme.font(12, 500); color: Colours.warning }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: card.tapped() }
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        SettingsButton {
            objectName: "changeShapeButton"
            title: qsTr("Change Counter Shape")
            subtitle: qsTr("You can change the shape of the counter from here")
            icon: "qrc:/assets/icons/change_shape.svg"
            onTapped: Context.pushNamed("/counter-shapes")
        }
        SettingsButton {
            objectName: "startDateButton"
            title: qsTr("Set a different start date")
            subtitle: qsTr("You can pick a previous date for the counter's start from here")
            icon: "qrc:/assets/icons/counter_start_date.svg"
            onTapped: dateDialog.show()
        }
        SettingsButton {
            objectName: "resetButton"
            title: qsTr("Reset data to zero")
            subtitle: qsTr("All current counter data will be deleted (days, slips, longest streak, badges, certificates)")
            note: qsTr("We recommend this action only when returning to severe addiction after leaving recovery for long periods")
            icon: "qrc:/assets/icons/reset_counter.svg"
            onTapped: resetDialog.open()
        }
    }

    CounterDateDialog {
        id: dateDialog
        objectName: "counterDateDialog"
        counter: page.cubit
        onPicked: (year, month, day, hour, minute) => page.cubit.setCounterStart(year, month, day, hour, minute)
    }

    CounterMessageDialog {
        id: resetDialog
        objectName: "resetDialog"
        animation: "qrc:/assets/lottie/reset.json"
        message: qsTr("Are you sure you want to reset your data")
        confirmText: qsTr("Confirm")
        cancelText: qsTr("Back")
        busy: page.cubit ? page.cubit.resetBusy : false
        onConfirmed: page.cubit.reset()
    }
    CounterMessageDialog {
        id: resetDoneDialog
        objectName: "resetDoneDialog"
        animation: "qrc:/assets/lottie/done.json"
        message: qsTr("Data is reset successfully")
        confirmText: qsTr("Ok")
        onConfirmed: close()
    }
    Connections {
        target: page.cubit
        function onResetSucceeded() {
            resetDialog.close()
            resetDoneDialog.open()
        }
    }
}
