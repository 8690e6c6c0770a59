import QtQuick
import Tamsel

// "/login": e-mail and password, Google or Apple. The shared login holder is closed and
// reset when the page goes, so the next visit starts with empty fields.
Item {
    id: page

    property var route
    readonly property LoginCubit cubit: route ? route.holder("loginCubit") : null

    LoginPageState {
        id: pageState
        cubit: page.cubit
        onRevalidate: body.validateForm()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    LoadingOverlay {
        anchors.fill: parent
        isLoading: page.cubit !== null && page.cubit.socialSigningIn

        LoginBody {
            id: body
            anchors.fill: parent
            cubit: page.cubit
        }
    }

    Component.onDestruction: pageState.dispose()
}
