import QtQuick
import Tamsel

// The members' results: the band's title over the heads of the rows' two columns, the member
// at the reading edge and the points at the other.
Rectangle {
    objectName: "membersResultHeader"
    height: 76
    radius: 8
    color: Colours.tribeAccent
    TextWithBorder {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        size: 15
        text: "نتائج الأعضاء"
    }
    Text {
        objectName: "memberColumnHead"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: "العضو"
        font: Theme.font(14, 700)
        color: Colours.onAccent
    }
    Text {
        objectName: "pointsColumnHead"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: "النقاط"
        font: Theme.font(14, 700)
        color: Colours.onAccent
    }
}
