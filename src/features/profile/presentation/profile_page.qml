import QtQuick
import QtQuick.Controls
import Tamsel

// "/profile", "Global Settings": the picture and name, the settings entries, logout and the
// end of an account deletion.
Rectangle {
    id: page
    property var route
    readonly property ProfileCubit cubit: route ? route.holder("profileCubit") : null

    color: Theme.scaffoldBackground

    ProfilePageState {
        id: pageState
        cubit: page.cubit
        onLogoutDialogRequested: logoutDialog.open()
    }

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Global Settings")
    }

    Flickable {
        objectName: "settingsFlickable"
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

            ProfileHeader {
                objectName: "profileHeader"
                width: parent.width
                verification: pageState.verification
                onVerificationTapped: pageState.openVerification()
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: pageState.entries
                SettingsEntry {
                    required property var modelData
                    objectName: "settingsEntry_" + modelData.key
                    width: body.width
                    label: modelData.title
                    icon: modelData.icon
                    isSwitch: modelData.isSwitch === true
                    checked: modelData.checked === true
                    onTap: pageState.activate(modelData.key)
                    onToggled: (on) => pageState.toggle(modelData.key, on)
                }
            }
        }
    }

    AlertDialog {
        id: logoutDialog
        objectName: "logoutDialog"
        heading: qsTr("Confirm Logout")
        message: qsTr("Do you want to logout? We are waiting for your return!")
        busy: page.cubit !== null && page.cubit.loggingOut
        onConfirmed: pageState.confirmLogout()
    }
}
