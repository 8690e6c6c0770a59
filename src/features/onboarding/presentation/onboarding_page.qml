import QtQuick
import Tamsel

// "/onboarding": the introduction slides of the first run. With no slides to show it goes
// straight to the login page.
Item {
    id: page

    property var route
    readonly property OnboardingCubit cubit: route ? route.holder("onboardingCubit") : null

    OnboardingPageState {
        id: pageState
        cubit: page.cubit
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    AppLoading {
        visible: page.cubit !== null
                 && (page.cubit.status === LoadStatus.Loading || page.cubit.status === LoadStatus.Idle)
    }

    OnboardingPageView {
        anchors.fill: parent
        visible: page.cubit !== null && page.cubit.slideCount > 0
        cubit: page.cubit
        pageState: pageState
    }

    Component.onCompleted: if (cubit) cubit.startGetOnboarding()
}
