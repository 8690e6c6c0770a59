import QtQuick
import Tamsel

// The terms and conditions or the privacy policy, as the back end gives them.
Rectangle {
    id: page
    property RouteEntry route
    property staticPageArgs args
    readonly property StaticPagesCubit cubit: route ? route.holder("StaticPagesCubit") : null

    color: Theme.scaffoldBackground

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.args.isPrivacy ? qsTr("Privacy Policy")
                                   : qsTr("Terms and Conditions")
    }
    StaticBody {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        cubit: page.cubit
    }

    Component.onCompleted: if (cubit) cubit.loadPage(args.isPrivacy)
}
