import QtQuick
import QtQuick.Controls
import Tamsel

// The login page's scrolling column: help entry, header, form, login button, registration
// row and the social section.
Flickable {
    id: root

    property LoginCubit cubit

    function validateForm() { return form.validate() }

    function submit() {
        if (!root.cubit || root.cubit.loggingIn)
            return
        root.forceActiveFocus()
        root.cubit.resetValidation()
        if (form.validate())
            root.cubit.startLogin()
    }

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 20
        y: 24
        width: root.width - 40
        spacing: 0

        LoginSupportWidget {
            anchors.left: parent.left
        }

        Item { width: 1; height: 12 }

        Image {
            objectName: "loginLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            source: "qrc:/assets/icons/app_logo.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        Item { width: 1; height: 16 }

        AuthHeaderWidget {
            width: parent.width
            title: qsTr("Welcome Again")
            subtitle: qsTr("Login to use our services")
        }

        Item { width: 1; height: 28 }

        LoginForm {
            id: form
            width: parent.width
            cubit: root.cubit
            onSubmitted: root.submit()
        }

        Item { width: 1; height: 4 }

        LinkButton {
            objectName: "forgotPasswordButton"
            anchors.right: parent.right
            text: qsTr("forgot your password ?")
            onClicked: Context.pushNamed("/forgot-password")
        }

        Item { width: 1; height: 16 }

        CustomButton {
            objectName: "loginButton"
            width: parent.width
            text: qsTr("login")
            isLoading: root.cubit !== null && root.cubit.loggingIn
            onTap: root.submit()
        }

        Item { width: 1; height: 16 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Don't have an account ?")
                textFormat: Text.PlainText
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
            }
            LinkButton {
                objectName: "registerLink"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Register new account")
                onClicked: Context.pushNamed("/register", root.cubit ? root.cubit.inviter : undefined)
            }
        }

        Item { width: 1; height: 24 }

        SocialLoginWidget {
            width: parent.width
            cubit: root.cubit
        }
    }
}
