import QtQuick
import Tamsel

// The root window's advertisement pop-up (loaded by the first advertisement to show).
Item {
    readonly property alias dialog: dialog

    AdvertisementDialog { id: dialog }
}
