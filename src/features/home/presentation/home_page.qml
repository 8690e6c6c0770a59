import QtQuick
import QtQuick.Controls
import Tamsel

// The home tab: the app bar, the counter card or start banner, the follow-up shortcuts, the
// daily follow-up and help buttons, the tip of the day and the content links. The profile's
// load replaces it with the loader or the error while it runs or after it failed; the tips'
// load with the loader while it runs.
Page {
    id: page
    title: qsTr("Home")
    Accessible.name: title
    property var route
    property bool inLayout: false
    signal backRequested()
    signal menuRequested()

    HomePageState {
        id: homeState
        objectName: "homePageState"
        onUpgradeRequested: page.built(upgradeDialog).open()
        onFollowupQuestionRequested: page.built(followup).open()
        onAlreadyTrackedShown: page.built(followup).showAlreadyTracked()
        onInternetRequiredShown: page.built(internetDialog).open()
        onWaitingChanged: if (waiting) waitingDialog.active = true
    }
    CounterPageState { id: counterPage }

    readonly property HomePageState pageState: homeState
    readonly property var profile: homeState.profile
    readonly property bool profileLoading: profile !== null && profile.profileLoading
    readonly property bool profileFailed: profile !== null && !profileLoading && profile.profileLoadFailed
    readonly property bool tipsLoading: homeState.home !== null && homeState.home.loading

    Component.onDestruction: homeState.dispose()

    background: Rectangle { color: Theme.scaffoldBackground }

    AppLoading {
        objectName: "homeLoading"
        visible: page.profileLoading || (page.tipsLoading && !page.profileFailed)
    }
    ErrorContainer {
        objectName: "homeError"
        anchors.centerIn: parent
        visible: page.profileFailed
        message: page.profile ? page.profile.profileLoadError : ""
    }

    Flickable {
        objectName: "homeBody"
        anchors.fill: parent
        visible: !page.profileLoading && !page.profileFailed && !page.tipsLoading
        contentHeight: body.height + 30
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: body
            width: parent.width
            spacing: 18

            HomeAppBar {
                objectName: "homeAppBar"
                pageState: homeState
                onMenuRequested: page.menuRequested()
            }
            HomeCounterWidget {
                objectName: "homeCounterWidget"
                x: 16
                width: parent.width - 32
                counterState: counterPage
                onCounterTapped: homeState.openCounterTab()
                onStartTapped: {
                    counterPage.counter.markWidgetCounterActive()
                    page.built(dateDialog).show()
                }
            }
            FollowUpSection {
                x: 16
                width: parent.width - 32
            }
            FollowAndHelpButtons {
                x: 16
                width: parent.width - 32
                onFollowUpTapped: homeState.followUp()
            }
            TipWidget {
                objectName: "tipWidget"
                width: parent.width
                home: homeState.home
                onTapped: homeState.nextTip()
            }
            ContentSection {
                x: 16
                width: parent.width - 32
            }
            HomePicture {
                objectName: "homePicture"
                width: parent.width
            }
        }
    }

    // The dialogs are built the first time they are asked for: none is open when the page
    // is shown. A dialog's Loader holds an item that fills the page, the dialog's parent.
    function built(loader) {
        loader.active = true
        return loader.item.dialog
    }

    Loader {
        id: dateDialog
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            CounterDateDialog {
                id: dialog
                counter: counterPage.counter
                onPicked: (year, month, day, hour, minute) => counterPage.counter.setCounterStart(year, month, day, hour, minute)
            }
        }
    }

    Loader {
        id: followup
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            DailyFollowupDialog {
                id: dialog
                counter: counterPage.counter
                onSlipConfirmed: homeState.confirmSlip()
            }
        }
    }

    Loader {
        id: internetDialog
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            FollowUpInternetDialog {
                id: dialog
                objectName: "followUpInternetDialog"
            }
        }
    }

    Loader {
        id: upgradeDialog
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            UpgradeDialog {
                id: dialog
                objectName: "upgradeDialog"
                onUpdateRequested: homeState.openStore()
            }
        }
    }

    // Waits for the connectivity check or the server's answer to a follow-up.
    Loader {
        id: waitingDialog
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            Popup {
                objectName: "homeWaitingDialog"
                modal: true
                closePolicy: Popup.NoAutoClose
                visible: homeState.waiting
                anchors.centerIn: parent
                width: ScreenUtil.h(80) + 32
                height: ScreenUtil.h(100) + 32
                padding: 16
                background: Rectangle { radius: 16; color: Theme.cardColor }
                contentItem: Item { AppLoading {} }
            }
        }
    }
}
