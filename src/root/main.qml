import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tamsel

// The root window: the router's pages in a StackView that mirrors the router's stack,
// laid out in the direction of the current language.
ApplicationWindow {
    id: window

    width: 360
    height: 690
    visible: true
    title: TamselApp.title
    locale: Qt.locale(TamselApp.languageCode)
    font.family: Theme.fontFamily
    color: Theme.scaffoldBackground
    Material.theme: Theme.materialTheme === 1 ? Material.Dark : Material.Light
    Material.primary: Theme.materialPrimary
    Material.accent: Theme.materialAccent
    Material.background: Theme.materialBackground
    Material.foreground: Theme.materialForeground

    onWidthChanged: Context.setScreenSize(width, height)
    onHeightChanged: Context.setScreenSize(width, height)

    RouterView {
        id: routerView
        objectName: "routerView"
        anchors.fill: parent
        LayoutMirroring.enabled: TamselApp.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    ImagePickerHost {}
    ImageCropperHost {}

    // The loaded audio session, floating above every page.
    MiniPlayer {
        objectName: "miniPlayerHost"
        LayoutMirroring.enabled: TamselApp.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    // Every toast of the toast queue, above the pages and their dialogs.
    ToastHost {
        objectName: "toastHost"
        parent: window.Overlay.overlay
        z: 1000
        model: Toasts.shown
        LayoutMirroring.enabled: TamselApp.rightToLeft
        LayoutMirroring.childrenInherit: true
        Component.onCompleted: Toasts.attach()
        Component.onDestruction: Toasts.detach()
    }

    // The store-rating dialog of a rating request (a push message "general" / "rateapp"),
    // over the pages; a request made before the window existed opens it at once. It is built
    // by the first request.
    Loader {
        id: ratingDialog
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            RatingDialog {
                id: dialog
                parent: window.Overlay.overlay
            }
        }
    }
    Connections {
        target: NotificationPrompts
        function onRatingDialogRequested() { window.showRequestedRating() }
    }
    function showRequestedRating() {
        if (NotificationPrompts.takeRatingDialogRequest()) {
            ratingDialog.active = true
            ratingDialog.item.dialog.open()
        }
    }

    // The advertisement pop-up, built by the first advertisement to show.
    Loader {
        id: advertisementPopup
        active: false
        sourceComponent: Item {
            readonly property alias dialog: dialog
            AdvertisementDialog { id: dialog }
        }
    }
    Connections {
        target: Advertisements
        function onShowRequested() {
            advertisementPopup.active = true
            advertisementPopup.item.dialog.advertisement = Advertisements.advertisement
            advertisementPopup.item.dialog.open()
        }
    }

    Component.onCompleted: {
        // The language's direction is said here and nowhere below: the pages, and the popups
        // in the window's overlay (outside the pages' tree), inherit it; a row or an alignment
        // inside follows it on its own, so a view that said it again would turn it back.
        const overlay = window.Overlay.overlay
        overlay.LayoutMirroring.enabled = Qt.binding(() => TamselApp.rightToLeft)
        overlay.LayoutMirroring.childrenInherit = true
        Context.setScreenSize(width, height)
        TamselApp.start()
        showRequestedRating()
    }
}
