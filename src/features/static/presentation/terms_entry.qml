import QtQuick
import Tamsel

// One entry of the terms page: icon, label and a forward chevron in a card.
Rectangle {
    id: root
    property string label
    property url icon
    signal tap()

    implicitHeight: ScreenUtil.h(56)
    radius: ScreenUtil.r(12)
    color: Theme.colorScheme.onSecondary
    border.width: 1
    border.color: Colours.cardBorder

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tap()

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 12
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.icon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 12 - 12 - 12
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(14, 700)
            color: Colours.text
        }
        DirectionalIcon {
            objectName: "termsEntryChevron"
            anchors.verticalCenter: parent.verticalCenter
            tint: Colours.text
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tap()
    }
}
