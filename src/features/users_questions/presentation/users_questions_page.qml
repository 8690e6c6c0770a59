import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// "/users-questions": the intake questionnaire in three steps. The page is left only
// through the confirmation dialog.
Page {
    id: page
    title: qsTr("Complete Info")
    Accessible.name: title
    property var route
    readonly property UsersQuestionsCubit cubit: route ? route.holder("usersQuestionsCubit") : null
    readonly property bool sending: cubit !== null && cubit.submitting
    // Option labels follow the interface language.
    function optionsOf(question) {
        void Localization.languageCode
        return page.cubit ? page.cubit.options(question) : []
    }
    function askToLeave() { leaveDialog.open() }
    // The overlays, for tests and for the views around the page.
    readonly property alias leaveDialog: leaveDialog
    readonly property alias countrySheet: countrySheet

    UsersQuestionsPageState { id: pageState; cubit: page.cubit }

    focus: true
    Keys.onEscapePressed: askToLeave()
    Keys.onBackPressed: askToLeave()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: BackBar {
        title: page.title
        action: function() { page.askToLeave() }
    }

    ConfirmBackDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        parent: Overlay.overlay
        message: qsTr("You have unsaved changes. Do you want to leave?")
        onAnswered: (result) => { if (result) pageState.leave() }
    }

    CountryPickerSheet {
        id: countrySheet
        objectName: "countrySheet"
        property bool forNationality: false
        parent: Overlay.overlay
        source: function(query) { return page.cubit ? page.cubit.countries(query) : [] }
        onPicked: (code) => forNationality ? page.cubit.selectNationality(code) : page.cubit.selectCountry(code)
    }

    Flickable {
        id: flick
        objectName: "questionsFlickable"
        anchors.fill: parent
        contentHeight: body.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: ScreenUtil.w(16)
            y: 16
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 20

            // Header: picture, reason, position and progress.
            Column {
                width: parent.width
                spacing: 10
                AppSVGImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/assets/images/arrows.svg"
                    width: 96
                    height: 64
                }
                Text {
                    width: parent.width
                    text: qsTr("You should complete your info to be able to help you perfectly")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.font(14, 500)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "stepPosition"
                    width: parent.width
                    text: qsTr("%1 Out Of 3").arg(page.cubit ? page.cubit.step : 1)
                    textFormat: Text.PlainText
                    font: Theme.font(14, 700)
                    color: Theme.primaryColor
                }
                ProgressBar {
                    objectName: "stepProgress"
                    width: parent.width
                    from: 0
                    to: 3
                    value: page.cubit ? page.cubit.step : 1
                }
            }

            Text {
                objectName: "stepTitle"
                width: parent.width
                text: !page.cubit || page.cubit.step === 1 ? qsTr("Basic Info")
                    : page.cubit.step === 2 ? qsTr("About Addiction")
                    : qsTr("Psychological and Emotional Side")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(18, 700)
                color: Theme.textTheme.titleLarge.color
            }

            // Step 1: basic info.
            Column {
                objectName: "step1"
                width: parent.width
                spacing: 20
                visible: !page.cubit || page.cubit.step === 1

                Column {
                    width: parent.width
                    spacing: 4
                    TextFieldTitle { width: parent.width; text: qsTr("Age") }
                    Text {
                        objectName: "ageDigits"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.cubit ? page.cubit.age : 15
                        font: Theme.font(40, 700)
                        color: Theme.primaryColor
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: { void Localization.languageCode; return page.cubit ? page.cubit.ageUnit().trim() : "" }
                        textFormat: Text.PlainText
                        font: Theme.font(14, 500)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Slider {
                        objectName: "ageSlider"
                        Accessible.name: qsTr("Age")
                        width: parent.width
                        from: 15
                        to: 60
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: page.cubit ? page.cubit.age : 15
                        onMoved: page.cubit.setAge(Math.round(value))
                    }
                }
                QuestionOptions {
                    objectName: "maritalStatusOptions"
                    title: qsTr("Marital State")
                    options: page.optionsOf("maritalStatus")
                    selected: page.cubit ? page.cubit.maritalStatus : ""
                    onPicked: (label) => page.cubit.selectMaritalStatus(label)
                }
                CountryField {
                    objectName: "countryField"
                    title: qsTr("Country")
                    hint: qsTr("Pick Country")
                    text: page.cubit ? page.cubit.countryText : ""
                    flag: page.cubit ? page.cubit.countryFlag : ""
                    errorText: page.cubit && page.cubit.fieldErrors.country ? page.cubit.fieldErrors.country : ""
                    onOpenPicker: { countrySheet.forNationality = false; countrySheet.open() }
                }
                CountryField {
                    objectName: "nationalityField"
                    title: qsTr("Nationality")
                    hint: qsTr("Pick Nationality")
                    text: page.cubit ? page.cubit.nationalityText : ""
                    flag: page.cubit ? page.cubit.nationalityFlag : ""
                    errorText: page.cubit && page.cubit.fieldErrors.nationality ? page.cubit.fieldErrors.nationality : ""
                    onOpenPicker: { countrySheet.forNationality = true; countrySheet.open() }
                }
            }

            // Step 2: about the addiction.
            Column {
                objectName: "step2"
                width: parent.width
                spacing: 20
                visible: page.cubit !== null && page.cubit.step === 2

                QuestionOptions {
                    objectName: "addictionTypeOptions"
                    title: qsTr("Addiction Type")
                    options: page.optionsOf("addictionType")
                    selected: page.cubit ? page.cubit.addictionType : ""
                    onPicked: (label) => page.cubit.selectAddictionType(label)
                }
                QuestionOptions {
                    objectName: "addictionToolOptions"
                    title: qsTr("Addiction Tool Used")
                    options: page.optionsOf("addictionTool")
                    selected: page.cubit ? page.cubit.addictionTool : ""
                    onPicked: (label) => page.cubit.selectAddictionTool(label)
                }
                QuestionOptions {
                    objectName: "frequencyOptions"
                    title: qsTr("Viewing Frequency")
                    options: page.optionsOf("frequency")
                    selected: page.cubit ? page.cubit.frequency : ""
                    onPicked: (label) => page.cubit.selectFrequency(label)
                }
                QuestionOptions {
                    objectName: "addictionDurationOptions"
                    title: qsTr("Addiction Duration")
                    options: page.optionsOf("addictionDuration")
                    selected: page.cubit ? page.cubit.addictionDuration : ""
                    onPicked: (label) => page.cubit.selectAddictionDuration(label)
                }
                Column {
                    width: parent.width
                    TextFieldTitle { id: firstExposureTitle; width: parent.width; text: qsTr("Age of First Exposure") }
                    ComboBox {
                        id: firstExposureBox
                        objectName: "firstExposureBox"
                        Accessible.name: firstExposureTitle.text
                        width: parent.width
                        model: page.optionsOf("firstExposure")
                        currentIndex: page.cubit ? model.indexOf(page.cubit.firstExposure) : -1
                        displayText: currentIndex < 0 ? qsTr("Select Age") : currentText
                        font: Theme.font(14, 500)
                        onActivated: (index) => page.cubit.selectFirstExposure(textAt(index))
                        PopupAccessibleName { popup: firstExposureBox.popup; name: firstExposureTitle.text }
                    }
                }
                QuestionOptions {
                    objectName: "firstExposureMethodOptions"
                    title: qsTr("First Exposure Method")
                    options: page.optionsOf("firstExposureMethod")
                    selected: page.cubit ? page.cubit.firstExposureMethod : ""
                    onPicked: (label) => page.cubit.selectFirstExposureMethod(label)
                }
            }

            // Step 3: the psychological and emotional side.
            Column {
                objectName: "step3"
                width: parent.width
                spacing: 20
                visible: page.cubit !== null && page.cubit.step === 3

                AppFormField {
                    objectName: "quitAttemptsField"
                    title: qsTr("Have you ever tried to quit? How many times?")
                    isOptional: true
                    text: page.cubit ? page.cubit.quitAttempts : ""
                    onChanged: (text) => page.cubit.quitAttempts = text
                }
                QuestionOptions {
                    objectName: "experienceOptions"
                    title: qsTr("Have you had any negative past experiences?")
                    options: page.optionsOf("experience")
                    selected: page.cubit ? page.cubit.experience : ""
                    onPicked: (label) => page.cubit.selectExperience(label)
                }
                AppFormField {
                    objectName: "diagnosisField"
                    title: qsTr("Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?")
                    hint: qsTr("Write a note if not specified but you suspect its presence")
                    isOptional: true
                    text: page.cubit ? page.cubit.diagnosis : ""
                    onChanged: (text) => page.cubit.diagnosis = text
                    onSubmitted: pageState.next()
                }
            }

            Row {
                width: parent.width
                spacing: 12
                CustomButton {
                    objectName: "backStepButton"
                    visible: page.cubit !== null && page.cubit.step > 1
                    width: (parent.width - 12) / 2
                    text: qsTr("Back")
                    isEnabled: !page.sending
                    fillColor: Theme.colors.primaryTint
                    textStyle: ({ font: Theme.font(14, 700), color: Theme.primaryColor })
                    onTap: { pageState.back(); flick.contentY = 0 }
                }
                CustomButton {
                    objectName: "nextButton"
                    width: page.cubit !== null && page.cubit.step > 1 ? (parent.width - 12) / 2 : parent.width
                    text: qsTr("Next")
                    isLoading: page.sending
                    onTap: {
                        page.forceActiveFocus()
                        const before = page.cubit.step
                        pageState.next()
                        if (page.cubit.step !== before)
                            flick.contentY = 0
                    }
                }
            }
        }
    }
}
