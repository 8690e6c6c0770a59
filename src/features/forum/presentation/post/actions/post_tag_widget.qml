import QtQuick
import Tamsel

// A post's number as a chip, with the tag mark. `card` and `at` place its background
// (PostBackdrop).
Item {
    id: root
    property int postId: 0
    required property Item card
    property point at: Qt.point(0, 0)

    objectName: "postNumber"
    height: 24
    width: numberRow.implicitWidth + 12
    PostBackdrop {
        target: root
        card: root.card
        at: root.at
        radius: 12
        color: Theme.colors.panelBackground
    }
    Row {
        id: numberRow
        anchors.centerIn: parent
        spacing: 3
        AppSVGImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/tag.svg"; tint: Theme.colors.mutedText }
        Text { text: String(root.postId); textFormat: Text.PlainText; font: Theme.font(11, 500); color: Theme.colors.mutedText }
    }
}
