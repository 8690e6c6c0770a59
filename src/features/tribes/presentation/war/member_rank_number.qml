import QtQuick
import Tamsel

// A member's rank in the sample result: first, rising with a small arrow, on every card.
Row {
    id: root
    // The card's place in the list from 0, for the names of its parts.
    property int position

    spacing: 2
    Text { objectName: "rankNumber" + root.position; anchors.verticalCenter: parent.verticalCenter; text: "1"; font: Theme.font(16, 800); color: Colours.warText }
    AppSVGImage {
        objectName: "rankArrow" + root.position
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: "qrc:/assets/icons/small_arrow_up.svg"
    }
}
