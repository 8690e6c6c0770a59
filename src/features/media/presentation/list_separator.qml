import QtQuick
import Tamsel

// The line between two rows of a media list.
Rectangle {
    width: parent ? parent.width : 0
    height: visible ? 1 : 0
    color: Theme.dividerColor
}
