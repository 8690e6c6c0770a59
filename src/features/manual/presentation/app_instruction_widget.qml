import QtQuick
import Tamsel

// One instruction of the manual: icon, title and chevron in a bordered box.
Rectangle {
    id: root
    property instructionModel instruction
    signal tap()

    objectName: "appInstructionWidget"
    implicitHeight: row.implicitHeight + 16
    radius: ScreenUtil.r(16)
    color: Theme.colorScheme.onSecondary
    border.width: 1
    border.color: Colours.instructionIcon

    Accessible.role: Accessible.Button
    Accessible.name: instruction.title
    Accessible.onPressAction: root.tap()

    Row {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
        spacing: 8
        InstructionIcon {
            anchors.verticalCenter: parent.verticalCenter
            address: root.instruction.icon
        }
        Text {
            objectName: "instructionTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 12 - 16
            text: root.instruction.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(14, 700)
            color: Colours.text
        }
        // Forward, toward the trailing edge, in either language, like every row chevron.
        DirectionalIcon {
            objectName: "instructionChevron"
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
