import QtQuick
import QtQuick.Controls
import Tamsel

// "/edit-profile", "Profile": the picture with its edit icon, the name, user name, e-mail,
// password and gender cards, and the account deletion.
Rectangle {
    id: page
    property var route
    readonly property ProfileCubit cubit: route ? route.holder("profileCubit") : null
    readonly property ProfileEditCubit form: route ? route.holder("profileEditCubit") : null

    color: Theme.scaffoldBackground

    EditProfilePageState {
        id: pageState
        cubit: page.form
        holder: page.cubit
        onLoadingDialogChanged: loadingDialog ? updateLoading.open() : updateLoading.close()
        onDeletionFinished: deletionLoading.close()
    }

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: L.t("Profile", "الملف الشخصي")
    }

    // Nothing to edit until a profile is held: the load under way, or its failure.
    readonly property bool waitsForProfile: cubit !== null && !cubit.hasProfile
    AppLoading {
        visible: page.waitsForProfile && !page.cubit.profileLoadFailed
    }
    RetryErrorView {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        visible: page.waitsForProfile && page.cubit.profileLoadFailed
        message: page.cubit ? page.cubit.profileLoadError : ""
        onRetry: page.cubit.retryGetProfile()
    }

    Flickable {
        visible: !page.waitsForProfile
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
                    Accessible.name: L.t("Change the profile picture", "تغيير صورة الملف الشخصي")
                    Accessible.onPressAction: page.form.startUpdateImage()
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
                        onClicked: page.form.startUpdateImage()
                    }
                }
            }
            ProfileInfoCard {
                objectName: "nameCard"
                width: parent.width
                label: L.t("Name", "الإسم")
                value: CurrentUser.firstName
                copyable: true
                tappable: true
                onTap: changeNameDialog.open()
                onCopy: pageState.copy(value)
            }
            UserNameCard {
                objectName: "userNameCard"
                width: parent.width
                cubit: page.form
                onCopyRequested: pageState.copy(page.form.userName)
            }
            ProfileInfoCard {
                objectName: "emailCard"
                width: parent.width
                label: L.t("Email", "البريد الإلكتروني")
                value: CurrentUser.email
                copyable: true
                onCopy: pageState.copy(value)
            }
            ProfileInfoCard {
                objectName: "passwordCard"
                width: parent.width
                label: L.t("Password", "كلمة المرور")
                value: "*****************"
                tappable: true
                onTap: pageState.openChangePassword()
            }
            ProfileInfoCard {
                objectName: "genderCard"
                width: parent.width
                label: L.t("Gender", "الجنس")
                value: pageState.genderText
                copyable: true
                onCopy: pageState.copy(value)
            }
            CustomButton {
                objectName: "deleteAccountButton"
                fillColor: Colours.error
                text: L.t("Delete Account", "حذف الحساب")
                onTap: deleteDialog.open()
            }
        }
    }

    ChangeNameDialog {
        id: changeNameDialog
        objectName: "changeNameDialog"
        cubit: page.form
        pageState: pageState
    }
    AlertDialog {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        heading: L.t("Do you really want to delete your account?", "هل حقا تريد حذف الحساب ؟")
        message: L.t("Once you confirm the account deletion, the account will be permanently deleted, and the deletion process cannot be stopped once confirmed.",
                     "فور تأكيدك حذف الحساب ، سيتم حذف الحساب نهائيا  ولا يمكن إيقاف عملية الحذف بمجرد التأكيد.")
        confirmText: L.t("Delete Account", "حذف الحساب")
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
