import QtQuick
import Tamsel

// "Terms of Use": the two back-end pages, each opening the static page.
Rectangle {
    id: page
    property RouteEntry route

    color: Theme.scaffoldBackground

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Terms of Use")
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; margins: ScreenUtil.w(16) }
        spacing: ScreenUtil.h(12)

        TermsEntry {
            objectName: "termsEntry"
            width: parent.width
            label: qsTr("Terms and Conditions")
            icon: "qrc:/assets/icons/terms_and_conditions.svg"
            onTap: Context.pushNamed("/static-page", { isPrivacy: false })
        }
        TermsEntry {
            objectName: "privacyEntry"
            width: parent.width
            label: qsTr("Privacy Policy")
            icon: "qrc:/assets/icons/privacy_policy.svg"
            onTap: Context.pushNamed("/static-page", { isPrivacy: true })
        }
    }
}
