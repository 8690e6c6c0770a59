import QtQuick
import QtQuick.Controls
import Tamsel

// "/register" and "/invite": the registration form with the live user-name check.
Page {
    id: page
    title: qsTr("Register new account")
    Accessible.name: title

    property var route
    readonly property var cubit: route ? route.holder("RegisterCubit") : null
    // Google and Apple sign-in; it already carries the page's inviter.
    readonly property LoginCubit loginCubit: route ? route.holder("loginCubit") : null
    // A login page underneath already answers the shared login holder's states.
    readonly property bool answersSocialSignIn: route ? !Router.hasPageBelow(route, "/login") : false

    function submit() {
        page.forceActiveFocus()
        const sent = cubit.submit()
        validateFields()
        return sent
    }
    function validateFields() {
        firstNameField.validate()
        userNameField.validate()
        emailField.validate()
        passwordField.validate()
        confirmationField.validate()
    }

    background: Rectangle { color: Theme.scaffoldBackground }

    LoginPageState {
        id: socialState
        cubit: page.answersSocialSignIn ? page.loginCubit : null
    }
    Component.onDestruction: socialState.dispose()

    Connections {
        target: page.cubit
        function onRevalidate() { page.validateFields() } // server field errors under their fields
        function onUserNameChecked() { userNameField.errorText = page.cubit.userNameCheckError }
    }

    header: Rectangle {
        height: 56
        color: Theme.scaffoldBackground
        DefaultBackButton {
            objectName: "registerBack"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 4
            color: Theme.textTheme.titleLarge.color
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
        }
    }

    Flickable {
        id: flick
        objectName: "registerScroll"
        anchors.fill: parent
        contentHeight: column.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 8
            width: flick.width - 32
            spacing: 16

            Text {
                objectName: "registerHeader"
                width: parent.width
                text: qsTr("Register new account")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.textTheme.titleLarge.font
                color: Theme.textTheme.titleLarge.color
            }

            AppFormField {
                id: firstNameField
                objectName: "firstNameField"
                title: qsTr("Name")
                hint: qsTr("Your First Name")
                prefix: Component { AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/person.svg"; tint: Theme.hintColor } }
                validator: function() { return page.cubit.firstNameError() }
                onChanged: (text) => page.cubit.firstName = text
                onSubmitted: userNameField.textField.forceActiveFocus()
            }

            Column {
                width: parent.width
                spacing: 4
                AppFormField {
                    id: userNameField
                    objectName: "userNameField"
                    title: qsTr("User Name")
                    hint: "tamsel_friend"
                    prefix: Component {
                        Row {
                            spacing: 4
                            AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/person.svg"; tint: Theme.hintColor; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: "@"; font: Theme.font(14, 500); color: Theme.hintColor; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                    validator: function() { return page.cubit.userNameError() }
                    onChanged: (text) => page.cubit.userName = text
                    onSubmitted: emailField.textField.forceActiveFocus()
                }
                Text {
                    objectName: "userNameStatus"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    visible: text.length > 0
                    text: page.cubit ? page.cubit.userNameStatus : ""
                    textFormat: Text.PlainText
                    font: Theme.font(12, 500)
                    color: page.cubit && page.cubit.userNameAvailable ? Colours.availableName : Theme.hintColor
                    wrapMode: Text.Wrap
                }
            }

            AppFormField {
                id: emailField
                objectName: "emailField"
                title: qsTr("Email")
                hint: "name@example.com"
                keyboardType: Qt.ImhEmailCharactersOnly
                prefix: Component { AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/mail.svg"; tint: Theme.hintColor } }
                validator: function() { return page.cubit.emailError() }
                onChanged: (text) => page.cubit.email = text
                onSubmitted: genderField.textField.forceActiveFocus()
            }

            AppFormField {
                id: genderField
                objectName: "genderField"
                title: qsTr("Choose Gender")
                hint: qsTr("Choose Gender")
                readOnly: true
                isOptional: true
                text: page.cubit ? page.cubit.genderLabel : ""
                prefix: Component { AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/person.svg"; tint: Theme.hintColor } }
                suffix: Component { Text { text: "\u25BE"; font: Theme.font(16, 500); color: Theme.hintColor } }
                onTapped: genderMenu.open()
                onSubmitted: passwordField.textField.forceActiveFocus()
                textField.Keys.onSpacePressed: genderMenu.open()

                Menu {
                    id: genderMenu
                    objectName: "genderMenu"
                    PopupAccessibleName { popup: genderMenu; name: qsTr("Choose Gender") }
                    y: genderField.height
                    width: genderField.width
                    Repeater {
                        model: page.cubit ? page.cubit.genderOptions() : []
                        MenuItem {
                            text: modelData.label
                            onTriggered: {
                                page.cubit.selectGender(modelData.code, modelData.label)
                                passwordField.textField.forceActiveFocus()
                            }
                        }
                    }
                }
            }

            AppFormField {
                id: passwordField
                objectName: "passwordField"
                title: qsTr("Password")
                hint: "********"
                obscureText: !(page.cubit && page.cubit.passwordVisible)
                prefix: Component { AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/lock.svg"; tint: Theme.hintColor } }
                suffix: Component {
                    PasswordEye {
                        objectName: "passwordEye"
                        width: 20; height: 20
                        tint: Theme.hintColor
                        textVisible: !!page.cubit && page.cubit.passwordVisible
                        onTap: page.cubit.changePasswordVisibility()
                    }
                }
                validator: function() { return page.cubit.passwordError() }
                onChanged: (text) => page.cubit.password = text
                onSubmitted: confirmationField.textField.forceActiveFocus()
            }

            AppFormField {
                id: confirmationField
                objectName: "confirmationField"
                title: qsTr("Confirm Password")
                hint: "********"
                obscureText: !(page.cubit && page.cubit.passwordConfirmationVisible)
                prefix: Component { AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/lock.svg"; tint: Theme.hintColor } }
                suffix: Component {
                    PasswordEye {
                        objectName: "confirmationEye"
                        width: 20; height: 20
                        tint: Theme.hintColor
                        textVisible: !!page.cubit && page.cubit.passwordConfirmationVisible
                        onTap: page.cubit.changePasswordConfirmationVisibility()
                    }
                }
                validator: function() { return page.cubit.passwordConfirmationError() }
                onChanged: (text) => page.cubit.passwordConfirmation = text
                onSubmitted: page.submit()
            }

            Item { width: 1; height: 8 }

            CustomButton {
                objectName: "registerButton"
                width: parent.width
                text: qsTr("Register")
                isLoading: page.cubit ? page.cubit.isLoading : false
                onTap: page.submit()
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text {
                    text: qsTr("Already have an account ?")
                    textFormat: Text.PlainText
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "loginLink"
                    text: qsTr("login")
                    textFormat: Text.PlainText
                    font: Theme.font(14, 700)
                    color: Theme.primaryColor
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: Router.backTo("/login")
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Router.backTo("/login")
                    }
                }
            }

            Item { width: 1; height: 8 }

            SocialLoginWidget {
                objectName: "registerSocialLogin"
                width: parent.width
                cubit: page.loginCubit
            }
        }
    }

    LoadingOverlay {
        anchors.fill: parent
        isLoading: page.loginCubit !== null && page.loginCubit.socialSigningIn
    }
}
