import QtQuick
import QtQuick.Controls
import Tamsel

// "/counter-shapes": the twelve shapes; a tap selects, "Save" stores and closes.
Page {
    id: page
    title: qsTr("Counter Settings")
    Accessible.name: title
    property var route
    CounterPageState { id: pageState }
    Component.onCompleted: pageState.selectStoredShape()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Text {
        id: heading
        x: 16
        y: 12
        text: qsTr("Change Counter Shape")
        textFormat: Text.PlainText
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    GridView {
        id: grid
        objectName: "shapesGrid"
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.bottom: saveButton.top
        anchors.bottomMargin: 10
        x: 16
        width: parent.width - 32
        cellWidth: width / 2
        cellHeight: cellWidth
        clip: true
        model: pageState.shapes
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                objectName: "shape" + modelData.index
                anchors.fill: parent
                anchors.margins: 6
                radius: 14
                color: Theme.colors.cardBackground
                border.width: modelData.selected ? 2 : 1
                border.color: modelData.selected ? Theme.primaryColor : Theme.dividerColor
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checkable: true
                Accessible.checked: modelData.selected
                Accessible.onPressAction: pageState.selectShape(modelData.index)
                Image {
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.62
                    height: width
                    source: modelData.image
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 20
                    height: 28
                    radius: 8
                    color: Qt.alpha(modelData.color, 0.2)
                    Text { anchors.centerIn: parent; text: modelData.title; textFormat: Text.PlainText
                        font: Theme.font(13, 700); color: modelData.color }
                }
                AppSVGImage {
                    visible: modelData.selected
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 6
                    width: 22; height: 22
                    source: "qrc:/assets/icons/check_blue.svg"
                }
                MouseArea { anchors.fill: parent; onClicked: pageState.selectShape(modelData.index) }
            }
        }
    }
    CustomButton {
        id: saveButton
        objectName: "saveShapeButton"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Save")
        onTap: {
            pageState.saveSelectedShape()
            Context.popRoute()
        }
    }
}
