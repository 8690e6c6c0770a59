import QtQuick
import Tamsel

// The pinned messages of the chosen type, the latest pin first.
TribeMessageRowsList {
    id: list
    // The pins of the chosen type.
    property var pins: null

    objectName: "pinnedList"
    topMargin: 16
    bottomMargin: 16
    model: list.pins
}
