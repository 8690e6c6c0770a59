import QtQuick
import Tamsel

// A member's rank; the first rises with a small arrow.
Row {
    id: root
    // The member's place from 0.
    property int position

    spacing: 2
    Text { anchors.verticalCenter: parent.verticalCenter; text: String(root.position + 1); font: Theme.font(16, 800); color: Colours.warText }
    AppSVGImage {
        objectName: "rankArrow" + root.position
        anchors.verticalCenter: parent.verticalCenter
        visible: root.position === 0
        width: 12
        height: 12
        source: "qrc:/assets/icons/small_arrow_up.svg"
    }
}
