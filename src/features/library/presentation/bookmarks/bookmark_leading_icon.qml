import QtQuick
import Tamsel

// A bookmark's mark: the bookmark icon in the primary colour inside a circle of that colour
// at 10 %, 12 around the icon.
Rectangle {
    objectName: "bookmarkLeadingIcon"
    width: 24 + 2 * 12
    height: width
    radius: width / 2
    color: Colours.highlightedRow
    AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/bookmark.svg"; tint: Theme.primaryColor }
}
