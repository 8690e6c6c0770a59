import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// "/users-questions": the intake questionnaire in three steps. The page is left only
// through the confirmation dialog.
Page {
    id: page
    title: L.t("Complete Info", "استكمال البيانات")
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
        message: L.t("You have unsaved changes. Do you want to leave?", "لديك تغييرات غير محفوظة. هل تريد المغادرة؟")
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
                    text: L.t("You should complete your info to be able to help you perfectly",
                              "يجب استكمال بيانات التسجيل لديك لنتمكن من مساعدتك بالشكل الأمثل")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.font(14, 500)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "stepPosition"
                    width: parent.width
                    text: (page.cubit ? page.cubit.step : 1) + " " + L.t("Out Of", "من") + " 3"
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
                text: !page.cubit || page.cubit.step === 1 ? L.t("Basic Info", "البيانات الأساسية")
                    : page.cubit.step === 2 ? L.t("About Addiction", "عن الإدمان")
                    : L.t("Psychological and Emotional Side", "الجانب النفسي والعاطفي")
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
                    TextFieldTitle { width: parent.width; text: L.t("Age", "العمر") }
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
                        Accessible.name: L.t("Age", "العمر")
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
                    title: L.t("Marital State", "الحالة الاجتماعية")
                    options: page.optionsOf("maritalStatus")
                    selected: page.cubit ? page.cubit.maritalStatus : ""
                    onPicked: (label) => page.cubit.selectMaritalStatus(label)
                }
                CountryField {
                    objectName: "countryField"
                    title: L.t("Country", "بلد الإقامة")
                    hint: L.t("Pick Country", "اختر بلدا")
                    text: page.cubit ? page.cubit.countryText : ""
                    flag: page.cubit ? page.cubit.countryFlag : ""
                    errorText: page.cubit && page.cubit.fieldErrors.country ? page.cubit.fieldErrors.country : ""
                    onOpenPicker: { countrySheet.forNationality = false; countrySheet.open() }
                }
                CountryField {
                    objectName: "nationalityField"
                    title: L.t("Nationality", "الجنسية")
                    hint: L.t("Pick Nationality", "اختر الجنسية")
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
                    title: L.t("Addiction Type", "نوع الإدمان")
                    options: page.optionsOf("addictionType")
                    selected: page.cubit ? page.cubit.addictionType : ""
                    onPicked: (label) => page.cubit.selectAddictionType(label)
                }
                QuestionOptions {
                    objectName: "addictionToolOptions"
                    title: L.t("Addiction Tool Used", "وسيلة الإدمان المستخدمة")
                    options: page.optionsOf("addictionTool")
                    selected: page.cubit ? page.cubit.addictionTool : ""
                    onPicked: (label) => page.cubit.selectAddictionTool(label)
                }
                QuestionOptions {
                    objectName: "frequencyOptions"
                    title: L.t("Viewing Frequency", "معدل مرات المشاهدة")
                    options: page.optionsOf("frequency")
                    selected: page.cubit ? page.cubit.frequency : ""
                    onPicked: (label) => page.cubit.selectFrequency(label)
                }
                QuestionOptions {
                    objectName: "addictionDurationOptions"
                    title: L.t("Addiction Duration", "مدة الإدمان")
                    options: page.optionsOf("addictionDuration")
                    selected: page.cubit ? page.cubit.addictionDuration : ""
                    onPicked: (label) => page.cubit.selectAddictionDuration(label)
                }
                Column {
                    width: parent.width
                    TextFieldTitle { id: firstExposureTitle; width: parent.width; text: L.t("Age of First Exposure", "سن التعرض الأول") }
                    ComboBox {
                        id: firstExposureBox
                        objectName: "firstExposureBox"
                        Accessible.name: firstExposureTitle.text
                        width: parent.width
                        model: page.optionsOf("firstExposure")
                        currentIndex: page.cubit ? model.indexOf(page.cubit.firstExposure) : -1
                        displayText: currentIndex < 0 ? L.t("Select Age", "اختر سن") : currentText
                        font: Theme.font(14, 500)
                        onActivated: (index) => page.cubit.selectFirstExposure(textAt(index))
                        PopupAccessibleName { popup: firstExposureBox.popup; name: firstExposureTitle.text }
                    }
                }
                QuestionOptions {
                    objectName: "firstExposureMethodOptions"
                    title: L.t("First Exposure Method", "الوسيلة الأولى للتعرض")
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
                    title: L.t("Have you ever tried to quit? How many times?", "هل حاولت التوقف من قبل؟ كم مرة؟")
                    isOptional: true
                    text: page.cubit ? page.cubit.quitAttempts : ""
                    onChanged: (text) => page.cubit.quitAttempts = text
                }
                QuestionOptions {
                    objectName: "experienceOptions"
                    title: L.t("Have you had any negative past experiences?", "هل عندك تجارب سابقة سيئة؟")
                    options: page.optionsOf("experience")
                    selected: page.cubit ? page.cubit.experience : ""
                    onPicked: (label) => page.cubit.selectExperience(label)
                }
                AppFormField {
                    objectName: "diagnosisField"
                    title: L.t("Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?",
                               "هل عندك اضطراب نفسي مشخص من دكتور نفسي كالاكتئاب والقلق؟")
                    hint: L.t("Write a note if not specified but you suspect its presence", "اكتب ملاحظة ان لم يكن مشخصاً لكن تشك بوجوده")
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
                    text: L.t("Back", "رجوع")
                    isEnabled: !page.sending
                    fillColor: Theme.colors.primaryTint
                    textStyle: ({ font: Theme.font(14, 700), color: Theme.primaryColor })
                    onTap: { pageState.back(); flick.contentY = 0 }
                }
                CustomButton {
                    objectName: "nextButton"
                    width: page.cubit !== null && page.cubit.step > 1 ? (parent.width - 12) / 2 : parent.width
                    text: L.t("Next", "التالي")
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
