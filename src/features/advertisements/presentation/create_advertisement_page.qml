import QtQuick
import QtQuick.Controls
import Tamsel

// "/create-advertisement": the Arabic title, content (HTML) and button caption, the link and
// the period of an advertisement, new or (with one given) edited.
Page {
    id: page
    title: qsTr("Add advertisement")
    Accessible.name: title

    property var route
    property var advertisement
    readonly property CreateAdvertisementCubit cubit: route ? route.holder("CreateAdvertisementCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.initialize(advertisement)

    Connections {
        target: page.cubit
        function onSaved() { Context.popRoute() }
    }

    Flickable {
        id: flick
        objectName: "advertisementForm"
        anchors.fill: parent
        contentHeight: form.height + 32
        clip: true

        Column {
            id: form
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            AppFormField {
                objectName: "adTitleField"
                title: qsTr("Title in arabic")
                hint: qsTr("Write the title in arabic")
                isOptional: true
                text: page.cubit ? page.cubit.title : ""
                onChanged: (value) => page.cubit.title = value
            }
            FieldLabel { width: parent.width; text: qsTr("Content in arabic (HTML)") }
            Rectangle {
                width: parent.width
                height: 140
                radius: 8
                color: Theme.colorScheme.onSecondary
                border.color: Theme.hintColor
                border.width: 0.5
                ScrollView {
                    anchors.fill: parent
                    TextArea {
                        padding: 12
                        objectName: "adContentField"
                        Accessible.name: qsTr("Content in arabic (HTML)")
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font: Theme.font(14, 400)
                        color: Theme.textTheme.titleLarge.color
                        background: Item {}
                        text: page.cubit ? page.cubit.content : ""
                        onTextChanged: if (page.cubit && text !== page.cubit.content) page.cubit.content = text
                    }
                }
            }
            AppFormField {
                objectName: "adButtonField"
                title: qsTr("Button text in arabic")
                hint: qsTr("example: join now")
                isOptional: true
                text: page.cubit ? page.cubit.btn : ""
                errorText: page.cubit ? page.cubit.btnError : ""
                onChanged: (value) => page.cubit.btn = value
            }
            AppFormField {
                objectName: "adUrlField"
                title: qsTr("Url")
                hint: qsTr("Set the url here")
                isOptional: true
                keyboardType: Qt.ImhUrlCharactersOnly
                text: page.cubit ? page.cubit.url : ""
                errorText: page.cubit ? page.cubit.urlError : ""
                onChanged: (value) => page.cubit.url = value
            }
            FieldLabel { width: parent.width; text: qsTr("Start from") }
            Row {
                width: parent.width
                spacing: 12
                CustomDateField {
                    objectName: "adStartDate"
                    width: (parent.width - 12) / 2
                    accessibleName: qsTr("Start from")
                    dateText: page.cubit ? page.cubit.startDate : ""
                    onPicked: (day) => page.cubit.changeStartDate(day)
                }
                CustomTimeField {
                    objectName: "adStartTime"
                    width: (parent.width - 12) / 2
                    accessibleName: qsTr("Start from")
                    hour: page.cubit ? page.cubit.startHour : 0
                    minute: page.cubit ? page.cubit.startMinute : 0
                    onPicked: (hour, minute) => page.cubit.changeStartTime(hour, minute)
                }
            }
            FieldLabel { width: parent.width; text: qsTr("End at") }
            Row {
                width: parent.width
                spacing: 12
                CustomDateField {
                    objectName: "adEndDate"
                    width: (parent.width - 12) / 2
                    accessibleName: qsTr("End at")
                    dateText: page.cubit ? page.cubit.endDate : ""
                    onPicked: (day) => page.cubit.changeEndDate(day)
                }
                CustomTimeField {
                    objectName: "adEndTime"
                    width: (parent.width - 12) / 2
                    accessibleName: qsTr("End at")
                    hour: page.cubit ? page.cubit.endHour : 0
                    minute: page.cubit ? page.cubit.endMinute : 0
                    onPicked: (hour, minute) => page.cubit.changeEndTime(hour, minute)
                }
            }
            SaveAndBackButtons {
                objectName: "advertisementButtons"
                onSave: page.cubit.submit()
            }
        }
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
