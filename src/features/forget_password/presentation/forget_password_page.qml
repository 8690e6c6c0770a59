import QtQuick
import QtQuick.Controls
import Tamsel

// "/forgot-password": the e-mail that receives the recovery code.
Page {
    id: page
    title: qsTr("Forgot Password")
    Accessible.name: title
    property var route
    readonly property ForgetPasswordCubit cubit: route ? route.holder("forgetPasswordCubit") : null

    ForgetPasswordPageState {
        id: pageState
        cubit: page.cubit
        step: ForgetPasswordPageState.EmailStep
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
            y: 24
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 24

            AuthHeaderWidget {
                objectName: "header"
                title: qsTr("forgot your password ?")
                subtitle: qsTr("You can restore your password via email")
            }
            AppSVGImage {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/icons/forget_password.svg"
                width: 160
                height: 160
            }
            AppFormField {
                id: emailField
                objectName: "emailField"
                title: qsTr("Email")
                hint: "name@example.com"
                keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: page.cubit ? page.cubit.email : ""
                errorText: page.cubit && page.cubit.fieldErrors.email ? page.cubit.fieldErrors.email : ""
                prefix: Component {
                    AppSVGImage { source: "qrc:/assets/icons/mail.svg"; width: 20; height: 20 }
                }
                onChanged: (text) => page.cubit.email = text
                onSubmitted: page.submit()
                Component.onCompleted: textField.forceActiveFocus()
            }
            CustomButton {
                objectName: "resetButton"
                text: qsTr("resetPassword")
                isLoading: page.cubit !== null && page.cubit.requesting
                onTap: page.submit()
            }
        }
    }

    Component.onCompleted: pageState.opened()
}
