import QtQuick
import Tamsel

// The badge of a post written by an administrator: the shield and `title` ("Admin", in
// Arabic by the author's gender).
Row {
    property string title
    objectName: "postAdminBadge"
    spacing: 4
    AppSVGImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/shields.svg"; tint: Theme.primaryColor }
    Text { anchors.verticalCenter: parent.verticalCenter; text: parent.title; textFormat: Text.PlainText; font: Theme.font(12, 600); color: Theme.primaryColor }
}
