import QtQuick
import Tamsel

// The small "more" icon that opens a comment's action sheet.
MoreIconButton {
    objectName: "commentMenuButton"
    size: 24
    iconSize: 24
}
