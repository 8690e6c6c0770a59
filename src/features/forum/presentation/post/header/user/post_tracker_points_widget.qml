import QtQuick
import Tamsel

// The author's recovery points on a post, with the fire mark.
Row {
    property string points
    objectName: "postPoints"
    spacing: 2
    Text { text: parent.points; textFormat: Text.PlainText; font: Theme.font(12, 600); color: Colours.verifiedBadge; anchors.verticalCenter: parent.verticalCenter }
    AppSVGImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/fire.svg"; tint: Colours.verifiedBadge }
}
