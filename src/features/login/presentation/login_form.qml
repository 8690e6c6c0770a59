import QtQuick
import Tamsel

// The e-mail and password fields. Enter in either field submits the form.
Column {
    id: root

    property LoginCubit cubit

    signal submitted()

    // Shows each field's error; true when both are valid.
    function validate() {
        const emailOk = emailField.validate()
        const passwordOk = passwordField.validate()
        return emailOk && passwordOk
    }

    spacing: 16

    AppFormField {
        id: emailField
        objectName: "emailField"
        width: parent.width
        title: qsTr("Email")
        hint: "example@mail.com"
        keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        text: root.cubit ? root.cubit.email : ""
        validator: function(value) { return root.cubit ? root.cubit.emailError(value) : "" }
        prefix: Component {
            AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/mail.svg" }
        }
        onChanged: function(value) { if (root.cubit) root.cubit.email = value }
        onSubmitted: root.submitted()
        textField.KeyNavigation.tab: passwordField.textField
    }

    AppFormField {
        id: passwordField
        objectName: "passwordField"
        width: parent.width
        title: qsTr("Password")
        hint: "********"
        obscureText: !(root.cubit && root.cubit.passwordVisible)
        text: root.cubit ? root.cubit.password : ""
        validator: function(value) { return root.cubit ? root.cubit.passwordError(value) : "" }
        prefix: Component {
            AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/lock.svg" }
        }
        suffix: Component {
            PasswordEye {
                objectName: "passwordEye"
                width: 28
                height: 28
                textVisible: root.cubit !== null && root.cubit.passwordVisible
                onTap: if (root.cubit) root.cubit.changePasswordVisibility()
            }
        }
        onChanged: function(value) { if (root.cubit) root.cubit.password = value }
        onSubmitted: root.submitted()
    }
}
