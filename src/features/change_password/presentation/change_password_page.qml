import QtQuick
import QtQuick.Controls
import Tamsel

// "/change-password": the signed-in user's current password and the new one.
Page {
    id: page
    title: qsTr("Change Password")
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
                title: qsTr("Current Password")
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
                title: qsTr("New Password")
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
                title: qsTr("Confirm New Password")
                text: page.cubit ? page.cubit.newPasswordConfirmation : ""
                textVisible: page.cubit !== null && page.cubit.confirmationVisible
                errorText: page.cubit && page.cubit.fieldErrors.newPasswordConfirmation ? page.cubit.fieldErrors.newPasswordConfirmation : ""
                onChanged: (text) => page.cubit.newPasswordConfirmation = text
                onToggleVisibility: page.cubit.changePasswordVisibility(3)
                onSubmitted: page.submit()
            }
            CustomButton {
                objectName: "confirmButton"
                text: qsTr("Confirm Password Change")
                isLoading: page.cubit !== null && page.cubit.busy
                onTap: page.submit()
            }
        }
    }
}
