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

    // The desktop picture picker and the picture cropper: each host's file is loaded, and the
    // host built, by the first request; the host answers the requests from then on.
    Loader {
        id: imagePicker
        active: false
        source: "image_picker_host.qml"
    }
    Connections {
        target: ImagePickerBridge
        function onPickRequested() {
            if (!imagePicker.active) {
                imagePicker.active = true
                imagePicker.item.answerRequest()
            }
        }
    }
    Loader {
        id: imageCropper
        active: false
        source: "image_cropper_host.qml"
    }
    Connections {
        target: ImageCropperBridge
        function onCropRequested() {
            if (!imageCropper.active) {
                imageCropper.active = true
                imageCropper.item.answerRequest()
            }
        }
    }

    // The loaded audio session, floating above every page: built when a session is first
    // shown, and kept from then on (with the place it was dragged to).
    Loader {
        id: miniPlayer
        objectName: "miniPlayerHost"
        anchors.fill: parent
        active: false
        source: "record_circular_indicator.qml"
        LayoutMirroring.enabled: TamselApp.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
    Connections {
        target: NowPlaying
        function onChanged() { window.showMiniPlayerOnce() }
    }
    function showMiniPlayerOnce() {
        if (NowPlaying.shown)
            miniPlayer.active = true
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
    // over the pages; a request made before the window existed opens it at once. Its file is
    // loaded, and the dialog built, by the first request.
    Loader {
        id: ratingDialog
        active: false
        source: "rating_dialog_host.qml"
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

    // The notices after the post composer closed (sent for review, posting limit).
    Loader {
        id: postNotices
        active: false
        source: "post_notice_host.qml"
    }
    Connections {
        target: PostNotices
        function onReviewRequested() {
            postNotices.active = true
            postNotices.item.showReview()
        }
        function onPostsLimitRequested(days, hours, minutes) {
            postNotices.active = true
            postNotices.item.showPostsLimit(days, hours, minutes)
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
        showMiniPlayerOnce()
    }
}
