import QtQuick
import QtQuick.Controls
import Tamsel

// "/reset-password-otp": the six-digit code mailed for the recovery, with the resend
// countdown.
Page {
    id: page
    title: qsTr("Verification Code")
    Accessible.name: title
    property var route
    readonly property ForgetPasswordCubit cubit: route ? route.holder("forgetPasswordCubit") : null

    ForgetPasswordPageState {
        id: pageState
        cubit: page.cubit
        step: ForgetPasswordPageState.CodeStep
    }

    function submit() {
        page.forceActiveFocus()
        pageState.submit(codeField.text)
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: BackBar {}

    Flickable {
        anchors.fill: parent
        contentHeight: body.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: ScreenUtil.w(16)
            y: 16
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 20

            OtpHeader {
                objectName: "header"
                width: parent.width
            }
            OtpTipsBox { width: parent.width }

            AppFormField {
                id: codeField
                objectName: "codeField"
                title: qsTr("Verification Code")
                hint: "------"
                keyboardType: Qt.ImhDigitsOnly
                errorText: page.cubit && page.cubit.fieldErrors.code ? page.cubit.fieldErrors.code : ""
                // Digits are laid out left to right in both languages.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                textField.maximumLength: 6
                textField.validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                textField.horizontalAlignment: TextInput.AlignHCenter
                textField.font.letterSpacing: 8
                onSubmitted: page.submit()
                Component.onCompleted: textField.forceActiveFocus()
            }
            CustomButton {
                objectName: "checkButton"
                text: qsTr("Check Mail")
                isLoading: page.cubit !== null && page.cubit.checkingCode
                onTap: page.submit()
            }
            OtpCounterWidget {
                objectName: "resendRow"
                anchors.horizontalCenter: parent.horizontalCenter
                onSend: pageState.resend()
            }
        }
    }
}
