import QtQuick
import QtQuick.Controls
import Tamsel

// "/edit-profile", "Profile": the picture with its edit icon, the name, user name, e-mail,
// password and gender cards, and the account deletion.
Rectangle {
    id: page
    property var route
    readonly property ProfileCubit cubit: route ? route.holder("profileCubit") : null

    color: Theme.scaffoldBackground

    EditProfilePageState {
        id: pageState
        cubit: page.cubit
        onLoadingDialogChanged: loadingDialog ? updateLoading.open() : updateLoading.close()
        onDeletionFinished: deletionLoading.close()
    }

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Profile")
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
            spacing: 12

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 104
                height: 104
                CachedImage {
                    anchors.fill: parent
                    circle: true
                    visible: CurrentUser.picture.length > 0
                    imageUrl: CurrentUser.picture
                }
                CachedImage {
                    anchors.fill: parent
                    visible: CurrentUser.picture.length === 0
                    circle: true
                    localPicture: "qrc:/assets/images/profile_place_holder.png"
                }
                Rectangle {
                    objectName: "editPictureButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 32
                    height: 32
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Change the profile picture")
                    Accessible.onPressAction: page.cubit.startUpdateImage()
                    radius: 16
                    color: Theme.primaryColor
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        source: "qrc:/assets/icons/edit_outlined.svg"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.cubit.startUpdateImage()
                    }
                }
            }
            ProfileInfoCard {
                objectName: "nameCard"
                width: parent.width
                label: qsTr("Name")
                value: CurrentUser.firstName
                copyable: true
                tappable: true
                onTap: changeNameDialog.open()
                onCopy: pageState.copy(value)
            }
            UserNameCard {
                objectName: "userNameCard"
                width: parent.width
                cubit: page.cubit
                onCopyRequested: pageState.copy(page.cubit.userName)
            }
            ProfileInfoCard {
                objectName: "emailCard"
                width: parent.width
                label: qsTr("Email")
                value: CurrentUser.email
                copyable: true
                onCopy: pageState.copy(value)
            }
            ProfileInfoCard {
                objectName: "passwordCard"
                width: parent.width
                label: qsTr("Password")
                value: "*****************"
                tappable: true
                onTap: pageState.openChangePassword()
            }
            ProfileInfoCard {
                objectName: "genderCard"
                width: parent.width
                label: qsTr("Gender")
                value: pageState.genderText
                copyable: true
                onCopy: pageState.copy(value)
            }
            CustomButton {
                objectName: "deleteAccountButton"
                fillColor: Colours.error
                text: qsTr("Delete Account")
                onTap: deleteDialog.open()
            }
        }
    }

    ChangeNameDialog {
        id: changeNameDialog
        objectName: "changeNameDialog"
        cubit: page.cubit
        pageState: pageState
    }
    AlertDialog {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        heading: qsTr("Do you really want to delete your account?")
        message: qsTr("Once you confirm the account deletion, the account will be permanently deleted, and the deletion process cannot be stopped once confirmed.")
        confirmText: qsTr("Delete Account")
        onConfirmed: {
            close()
            pageState.deleteAccount()
            deletionLoading.open()
        }
    }
    LoadingDialog {
        id: deletionLoading
        objectName: "deletionLoading"
    }
    LoadingDialog {
        id: updateLoading
        objectName: "updateLoading"
        closePolicy: Popup.NoAutoClose
    }
}
