import QtQuick
import QtQuick.Controls
import Tamsel

// "/complete-profile", "Complete Profile": picture, name, user name (checked while typed),
// e-mail and gender; "Save" sends them.
Rectangle {
    id: page
    property var route
    readonly property ProfileCubit cubit: route ? route.holder("profileCubit") : null
    readonly property string shownPicture: cubit && cubit.picture.length > 0 ? "file://" + cubit.picture : CurrentUser.picture

    color: Theme.scaffoldBackground

    UserNameFieldState {
        id: userNameState
        cubit: page.cubit
    }
    CompleteProfilePageState {
        id: pageState
        cubit: page.cubit
        userNameField: userNameState
    }

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Complete Profile")
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        contentHeight: body.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: ScreenUtil.w(16)
            y: 16
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 16

            Item {
                objectName: "pictureButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 104
                height: 104
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Change the profile picture")
                Accessible.onPressAction: page.cubit.startSelectImage()
                CachedImage {
                    anchors.fill: parent
                    circle: true
                    visible: page.shownPicture.length > 0
                    imageUrl: CurrentUser.picture
                    localPicture: page.cubit && page.cubit.picture.length > 0 ? "file://" + page.cubit.picture : ""
                }
                CachedImage {
                    anchors.fill: parent
                    visible: page.shownPicture.length === 0
                    circle: true
                    localPicture: "qrc:/assets/images/profile_place_holder.png"
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.primaryColor
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        source: "qrc:/assets/icons/edit_outlined.svg"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.cubit.startSelectImage()
                }
            }
            AppFormField {
                objectName: "nameField"
                title: qsTr("Name")
                text: page.cubit ? page.cubit.firstName : ""
                errorText: pageState.nameError
                onChanged: (text) => pageState.nameEdited(text)
            }
            Column {
                width: parent.width
                spacing: 4
                AppFormField {
                    id: userNameField
                    objectName: "userNameField"
                    title: qsTr("User Name")
                    hint: "Zoral123"
                    text: page.cubit ? page.cubit.userName : ""
                    errorText: pageState.userNameError
                    keyboardType: Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
                    prefix: Component {
                        Text {
                            text: "@"
                            font: Theme.font(15, 700)
                            color: Theme.hintColor
                        }
                    }
                    onChanged: (text) => pageState.userNameEdited(text)
                }
                Text {
                    objectName: "userNameStatus"
                    width: parent.width
                    visible: text.length > 0
                    text: userNameState.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(12, 400)
                    color: userNameState.statusIsAvailable ? Colours.successText : Theme.hintColor
                }
            }
            AppFormField {
                objectName: "emailField"
                title: qsTr("Email")
                text: CurrentUser.email
                readOnly: true
                isOptional: true
            }
            CustomDropdown {
                objectName: "genderDropdown"
                title: qsTr("Gender")
                choices: pageState.genderChoices
                selectedValue: page.cubit && page.cubit.gender.length > 0 ? page.cubit.gender : null
                onChosen: (value) => page.cubit.selectGender(value)
            }
            CustomButton {
                objectName: "saveButton"
                text: qsTr("Save")
                isLoading: pageState.isLoading
                onTap: pageState.save()
            }
        }
    }
}
