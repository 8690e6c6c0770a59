import QtQuick
import Tamsel

// The mark of a finished item (a watched session or video, a read article or book): a small
// rounded box in the theme's primary colour holding a white check, 25 pixels square.
Rectangle {
    id: root
    objectName: "completeBadge"
    width: 25
    height: 25
    radius: 6
    color: Theme.primaryColor
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Done")

    AppSVGImage {
        anchors.centerIn: parent
        width: 16
        height: 16
        source: "qrc:/assets/icons/completed_check.svg"
        tint: Colours.onAccent
    }
}
