import QtQuick
import Tamsel

// The main layout's advertisement pop-up: it listens to the layout's advertisement holder and
// opens the pop-up with each advertisement the holder offers. It lives inside the layout, so
// the layout's end (a stack cleared at logout) takes an open pop-up with it. The pop-up is
// made with the first advertisement, not with the layout.
Item {
    id: root
    property var route
    readonly property var cubit: route ? route.holder("advertisementCubit") : null

    Connections {
        target: root.cubit
        function onShowRequested() {
            dialog.active = true
            dialog.item.advertisement = root.cubit.advertisement
            dialog.item.open()
        }
    }

    Loader {
        id: dialog
        active: false
        sourceComponent: AdvertisementDialog {
            objectName: "advertisementDialog"
            cubit: root.cubit
        }
    }
}
