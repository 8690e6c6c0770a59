import QtQuick
import Tamsel

// A post's attachment: its video when `isVideo`, else its picture. `playing` is false while
// it does not play; setting it false pauses it.
PostMedia {
    objectName: "postAttachment"
}
