import QtQuick
import Tamsel

// One instruction of the manual: its icon and title, then its body in a scrolling box.
Rectangle {
    id: page
    property RouteEntry route
    property instructionModel instruction

    color: Theme.scaffoldBackground

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.instruction.title
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom; margins: 16 }
        spacing: 16

        Row {
            id: header
            width: parent.width
            spacing: 8
            InstructionIcon {
                anchors.verticalCenter: parent.verticalCenter
                address: page.instruction.icon
            }
            Text {
                objectName: "singleInstructionTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24 - 8
                text: page.instruction.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(14, 700)
                color: Colours.text
            }
        }
        Rectangle {
            width: parent.width
            height: column.height - header.height - column.spacing
            radius: ScreenUtil.r(16)
            color: Theme.colorScheme.onSecondary
            Flickable {
                objectName: "instructionContent"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: html.height + 32
                boundsBehavior: Flickable.DragAndOvershootBounds
                HtmlText {
                    id: html
                    x: 16
                    y: 16
                    width: parent.width - 32
                    html: page.instruction.content
                }
            }
        }
    }
}
