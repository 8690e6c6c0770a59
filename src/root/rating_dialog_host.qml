import QtQuick
import QtQuick.Controls
import Tamsel

// The root window's store-rating dialog, over the pages (loaded by the first rating request).
Item {
    id: host

    readonly property alias dialog: dialog

    RatingDialog {
        id: dialog
        parent: host.Overlay.overlay
    }
}
