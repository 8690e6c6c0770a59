import QtQuick
import QtQuick.Controls
import Tamsel

// "/change-password": the signed-in user's current password and the new one.
Page {
    id: page
    title: L.t("Change Password", "تغيير كلمة المرور")
    Accessible.name: title
    property var route
    readonly property ChangePasswordCubit cubit: route ? route.holder("changePasswordCubit") : null

    ChangePasswordPageState {
        id: pageState
        cubit: page.cubit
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
                id: currentField
                objectName: "currentPasswordField"
                title: L.t("Current Password", "كلمة المرور الحالية")
                text: page.cubit ? page.cubit.currentPassword : ""
                textVisible: page.cubit !== null && page.cubit.currentPasswordVisible
                errorText: page.cubit && page.cubit.fieldErrors.currentPassword ? page.cubit.fieldErrors.currentPassword : ""
                onChanged: (text) => page.cubit.currentPassword = text
                onToggleVisibility: page.cubit.changePasswordVisibility(1)
                onSubmitted: newField.textField.forceActiveFocus()
                Component.onCompleted: textField.forceActiveFocus()
            }
            ResetPasswordField {
                id: newField
                objectName: "newPasswordField"
                title: L.t("New Password", "كلمة المرور الجديدة")
                text: page.cubit ? page.cubit.newPassword : ""
                textVisible: page.cubit !== null && page.cubit.newPasswordVisible
                errorText: page.cubit && page.cubit.fieldErrors.newPassword ? page.cubit.fieldErrors.newPassword : ""
                onChanged: (text) => page.cubit.newPassword = text
                onToggleVisibility: page.cubit.changePasswordVisibility(2)
                onSubmitted: confirmationField.textField.forceActiveFocus()
            }
            ResetPasswordField {
                id: confirmationField
                objectName: "confirmationField"
                title: L.t("Confirm New Password", "تأكيد كلمة المرور الجديدة")
                text: page.cubit ? page.cubit.newPasswordConfirmation : ""
                textVisible: page.cubit !== null && page.cubit.confirmationVisible
                errorText: page.cubit && page.cubit.fieldErrors.newPasswordConfirmation ? page.cubit.fieldErrors.newPasswordConfirmation : ""
                onChanged: (text) => page.cubit.newPasswordConfirmation = text
                onToggleVisibility: page.cubit.changePasswordVisibility(3)
                onSubmitted: page.submit()
            }
            CustomButton {
                objectName: "confirmButton"
                text: L.t("Confirm Password Change", "تأكيد تغيير كلمة المرور")
                isLoading: page.cubit !== null && page.cubit.busy
                onTap: page.submit()
            }
        }
    }
}
