import QtQuick
import QtQuick.Controls
import Tamsel

// "/admin-create-notification": writes a new announcement, or (with an id) loads one and
// saves it again: its texts, audience, delivery, schedule and action button.
Page {
    id: page
    title: qsTr("New Notifications")
    Accessible.name: title

    property var route
    property int notificationId: -1
    readonly property CreateNotificationCubit cubit: route ? route.holder("CreateNotificationCubit") : null
    readonly property bool ready: cubit !== null && cubit.status === LoadStatus.Loaded

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.initialize(notificationId)

    Connections {
        target: page.cubit
        function onSaved() { Context.popRoute() }
    }

    AppLoading {
        objectName: "composerLoading"
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "composerError"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    Flickable {
        id: flick
        objectName: "composerForm"
        anchors.fill: parent
        visible: page.ready
        contentHeight: form.height + 2 * ScreenUtil.h(16)
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: form
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(16)
            width: flick.width - 2 * ScreenUtil.w(16)
            spacing: 12

            AppFormField {
                objectName: "titleField"
                title: qsTr("Title")
                hint: qsTr("Write title here")
                isOptional: true
                text: page.cubit ? page.cubit.title : ""
                onChanged: (value) => page.cubit.title = value
            }
            AppFormField {
                objectName: "contentField"
                title: qsTr("Content")
                hint: qsTr("Write notification content here")
                isOptional: true
                minLines: 4
                maxLines: 6
                text: page.cubit ? page.cubit.content : ""
                onChanged: (value) => page.cubit.content = value
            }

            CustomDropdown {
                objectName: "genderDropdown"
                title: qsTr("Gender")
                choices: page.ready ? page.cubit.genderChoices() : []
                selectedValue: page.cubit ? page.cubit.gender : null
                onChosen: (value) => page.cubit.gender = value
            }

            // Countries: one chip each, or "All" without any.
            Row {
                width: parent.width
                FieldLabel { width: parent.width - addCountry.width; text: qsTr("Country") }
                Text {
                    id: addCountry
                    objectName: "addCountryButton"
                    text: "+"
                    font: Theme.font(24, 700)
                    color: Theme.primaryColor
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Add country")
                    Accessible.onPressAction: countryPicker.open()
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: countryPicker.open() }
                }
            }
            Flow {
                objectName: "countryChips"
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.cubit && page.cubit.countries.length > 0 ? page.cubit.countries : [""]
                    Rectangle {
                        required property string modelData
                        height: 30
                        width: chipText.implicitWidth + (modelData.length > 0 ? 40 : 24)
                        radius: 15
                        color: Colours.selectedTarget
                        Text {
                            id: chipText
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.length > 0 ? page.cubit.countryName(modelData) : qsTr("All")
                            textFormat: Text.PlainText
                            font: Theme.font(12, 500)
                            color: Theme.textTheme.titleLarge.color
                        }
                        Text {
                            visible: modelData.length > 0
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u2715"
                            font: Theme.font(12, 700)
                            color: Theme.textTheme.titleLarge.color
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Remove %1").arg(chipText.text)
                            Accessible.onPressAction: page.cubit.removeCountry(modelData)
                            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: page.cubit.removeCountry(modelData) }
                        }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 12
                CustomDropdown {
                    objectName: "kindDropdown"
                    width: (parent.width - 12) / 2
                    title: qsTr("Kind")
                    choices: page.ready ? page.cubit.kindChoices() : []
                    selectedValue: page.cubit ? page.cubit.notifyVia : null
                    onChosen: (value) => page.cubit.notifyVia = value
                }
                CustomDropdown {
                    objectName: "targetDropdown"
                    width: (parent.width - 12) / 2
                    title: qsTr("Target users")
                    choices: page.ready ? page.cubit.targetChoices() : []
                    selectedValue: page.cubit ? page.cubit.targetUsers : null
                    onChosen: (value) => page.cubit.targetUsers = value
                }
            }
            AppFormField {
                objectName: "emailField"
                visible: page.cubit !== null && page.cubit.targetUsers === "one"
                title: qsTr("User Email")
                hint: qsTr("Write the user email")
                errorText: page.cubit ? page.cubit.emailError : ""
                keyboardType: Qt.ImhEmailCharactersOnly
                text: page.cubit ? page.cubit.email : ""
                onChanged: (value) => page.cubit.email = value
            }

            FieldLabel { width: parent.width; text: qsTr("Users Activities Filter") }
            Grid {
                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 8
                Repeater {
                    model: [
                        { label: qsTr("Created Before"), key: "usersCreatedBefore" },
                        { label: qsTr("Created After"), key: "usersCreatedAfter" },
                        { label: qsTr("Activated Before"), key: "usersActiveBefore" },
                        { label: qsTr("Activated After"), key: "usersActiveAfter" }
                    ]
                    Column {
                        required property var modelData
                        width: (form.width - 12) / 2
                        FieldLabel {
                            objectName: "userDateLabel"
                            width: parent.width
                            text: modelData.label
                        }
                        CustomDateField {
                            width: parent.width
                            accessibleName: modelData.label
                            dateText: page.cubit ? page.cubit[modelData.key] : ""
                            earliest: new Date(2022, 0, 1)
                            onPicked: (day) => page.cubit.changeUserDate(modelData.key, day)
                        }
                    }
                }
            }
            Text {
                objectName: "targetUsersCount"
                visible: page.cubit !== null && page.cubit.targetUsersCount >= 0
                text: qsTr("Target Users Count: %1").arg(page.cubit ? page.cubit.targetUsersCount : 0)
                textFormat: Text.PlainText
                font: Theme.font(13, 500)
                color: Theme.textTheme.titleLarge.color
            }

            FieldLabel { width: parent.width; text: qsTr("Sending time") }
            Row {
                spacing: 12
                Repeater {
                    model: [ { label: qsTr("Now"), value: false }, { label: qsTr("scheduled"), value: true } ]
                    Rectangle {
                        required property var modelData
                        readonly property bool selected: page.cubit !== null && page.cubit.scheduled === modelData.value
                        objectName: modelData.value ? "scheduledChip" : "nowChip"
                        width: chipLabel.implicitWidth + 32
                        height: 34
                        radius: 17
                        color: selected ? Theme.primaryColor : Colours.unselectedOption
                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: selected
                        Accessible.name: modelData.label
                        Accessible.onPressAction: page.cubit.scheduled = modelData.value
                        Text {
                            id: chipLabel
                            anchors.centerIn: parent
                            text: modelData.label
                            textFormat: Text.PlainText
                            font: Theme.font(13, 600)
                            color: Colours.onAccent
                        }
                        MouseArea { anchors.fill: parent; onClicked: page.cubit.scheduled = modelData.value }
                    }
                }
            }

            Column {
                objectName: "scheduleFields"
                width: parent.width
                spacing: 12
                visible: page.cubit !== null && page.cubit.scheduled
                Row {
                    width: parent.width
                    spacing: 12
                    CustomDropdown {
                        objectName: "frequencyDropdown"
                        width: (parent.width - 12) / 2
                        title: qsTr("Repeating number")
                        choices: page.ready ? page.cubit.frequencyChoices() : []
                        selectedValue: page.cubit ? page.cubit.frequency : null
                        onChosen: (value) => page.cubit.frequency = value
                    }
                    Column {
                        width: (parent.width - 12) / 2
                        FieldLabel { width: parent.width; text: qsTr("Repeating time") }
                        CustomTimeField {
                            objectName: "sendAtField"
                            width: parent.width
                            accessibleName: qsTr("Repeating time")
                            hour: page.cubit ? page.cubit.hour : 0
                            minute: page.cubit ? page.cubit.minute : 0
                            onPicked: (hour, minute) => page.cubit.changeSendAt(hour, minute)
                        }
                    }
                }
                CustomDropdown {
                    objectName: "weekDayDropdown"
                    visible: page.cubit !== null && page.cubit.weekly
                    title: qsTr("Repeating day over the week")
                    choices: page.ready ? page.cubit.weekDayChoices() : []
                    selectedValue: page.cubit ? page.cubit.weekDay : null
                    onChosen: (value) => page.cubit.weekDay = value
                }
                CustomDropdown {
                    objectName: "monthDayDropdown"
                    visible: page.cubit !== null && page.cubit.monthly
                    title: qsTr("Repeating day over the month")
                    choices: page.ready ? page.cubit.monthDayChoices() : []
                    selectedValue: page.cubit ? page.cubit.monthDay : null
                    onChosen: (value) => page.cubit.monthDay = value
                }
                Column {
                    width: parent.width
                    visible: page.cubit !== null && page.cubit.once
                    FieldLabel { width: parent.width; text: qsTr("Repeating date") }
                    CustomDateField {
                        objectName: "onceDateField"
                        width: parent.width
                        accessibleName: qsTr("Repeating date")
                        dateText: page.cubit ? page.cubit.sendAtDate : ""
                        onPicked: (day) => page.cubit.changeRepeatingDate(day)
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    visible: page.cubit !== null && !page.cubit.once
                    Column {
                        width: (parent.width - 12) / 2
                        FieldLabel { width: parent.width; text: qsTr("Start duration") }
                        CustomDateField {
                            objectName: "startDateField"
                            width: parent.width
                            accessibleName: qsTr("Start duration")
                            dateText: page.cubit ? page.cubit.startAt : ""
                            onPicked: (day) => page.cubit.changeStartDate(day)
                        }
                    }
                    Column {
                        width: (parent.width - 12) / 2
                        FieldLabel { width: parent.width; text: qsTr("End duration") }
                        CustomDateField {
                            objectName: "endDateField"
                            width: parent.width
                            accessibleName: qsTr("End duration")
                            dateText: page.cubit ? page.cubit.endAt : ""
                            onPicked: (day) => page.cubit.changeEndDate(day)
                        }
                    }
                }
            }

            FieldLabel { width: parent.width; text: qsTr("Outer Notification Buttons") }
            CustomButton {
                objectName: "addButtonButton"
                visible: page.cubit !== null && !page.cubit.hasActionButton
                text: qsTr("Add Button")
                onTap: page.cubit.addNewActionButton()
            }
            Column {
                width: parent.width
                spacing: 8
                visible: page.cubit !== null && page.cubit.hasActionButton
                AppFormField {
                    objectName: "buttonTextField"
                    title: qsTr("Text")
                    isOptional: true
                    text: page.cubit ? page.cubit.buttonText : ""
                    errorText: page.cubit ? page.cubit.buttonTextError : ""
                    onChanged: (value) => page.cubit.buttonText = value
                }
                AppFormField {
                    objectName: "buttonUrlField"
                    title: qsTr("Url")
                    isOptional: true
                    keyboardType: Qt.ImhUrlCharactersOnly
                    text: page.cubit ? page.cubit.buttonUrl : ""
                    errorText: page.cubit ? page.cubit.buttonUrlError : ""
                    onChanged: (value) => page.cubit.buttonUrl = value
                }
                CustomButton {
                    objectName: "removeButtonButton"
                    fillColor: Colours.warning
                    text: qsTr("Remove Button")
                    onTap: page.cubit.removeActionButton()
                }
            }

            SaveAndBackButtons {
                objectName: "composerButtons"
                onSave: page.cubit.submit()
            }
        }
    }

    AnnouncementCountrySheet {
        id: countryPicker
        cubit: page.cubit
        onPicked: (code) => page.cubit.addCountry(code)
    }

    // While the form is being saved.
    LoadingDialog {
        id: savingDialog
        objectName: "savingDialog"
        parent: Overlay.overlay
    }
    Connections {
        target: page.cubit
        function onSavingChanged() { page.cubit.saving ? savingDialog.open() : savingDialog.close() }
    }
}
