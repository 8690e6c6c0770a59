import QtQuick
import QtQuick.Controls
import Tamsel

// "/reset-password": the new password and its confirmation.
Page {
    id: page
    title: qsTr("Change Current Password")
    Accessible.name: title
    property var route
    readonly property ForgetPasswordCubit cubit: route ? route.holder("forgetPasswordCubit") : null

    ForgetPasswordPageState {
        id: pageState
        cubit: page.cubit
        step: ForgetPasswordPageState.NewPasswordStep
    }

    function submit() {
        page.forceActiveFocus()
        pageState.submit()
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
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 20

            ResetPasswordHeader { width: parent.width }

            ResetPasswordField {
                id: passwordField
                objectName: "passwordField"
                title: qsTr("New Password")
                text: page.cubit ? page.cubit.password : ""
                textVisible: page.cubit !== null && page.cubit.passwordVisible
                errorText: page.cubit && page.cubit.fieldErrors.password ? page.cubit.fieldErrors.password : ""
                onChanged: (text) => page.cubit.password = text
                onToggleVisibility: page.cubit.changePasswordVisibility()
                onSubmitted: confirmationField.textField.forceActiveFocus()
                Component.onCompleted: textField.forceActiveFocus()
            }
            ResetPasswordField {
                id: confirmationField
                objectName: "confirmationField"
                title: qsTr("Confirm New Password")
                text: page.cubit ? page.cubit.passwordConfirmation : ""
                textVisible: page.cubit !== null && page.cubit.confirmationVisible
                errorText: page.cubit && page.cubit.fieldErrors.passwordConfirmation ? page.cubit.fieldErrors.passwordConfirmation : ""
                onChanged: (text) => page.cubit.passwordConfirmation = text
                onToggleVisibility: page.cubit.changePasswordConfirmationVisibility()
                onSubmitted: page.submit()
            }
            CustomButton {
                objectName: "confirmButton"
                text: qsTr("Confirm Password Change")
                isLoading: page.cubit !== null && page.cubit.resetting
                onTap: page.submit()
            }
        }
    }
}
