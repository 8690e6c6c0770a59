import QtQuick
import Tamsel

// A choice question: its title and one row per option with a radio mark; a tap emits
// `picked(label)`.
Column {
    id: root
    property string title
    property var options: []
    property string selected
    signal picked(string label)

    width: parent ? parent.width : 300
    spacing: 4

    TextFieldTitle { width: parent.width; text: root.title }
    Repeater {
        model: root.options
        delegate: Item {
            id: row
            required property string modelData
            readonly property bool isSelected: modelData === root.selected
            objectName: "option_" + modelData
            width: root.width
            height: Math.max(36, label.implicitHeight + 12)
            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: isSelected
            Accessible.onPressAction: root.picked(modelData)
            Keys.onSpacePressed: root.picked(modelData)
            Keys.onReturnPressed: root.picked(modelData)

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: row.activeFocus ? Theme.highlightColor : "transparent"
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 10
                AppSVGImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: row.isSelected ? "qrc:/assets/icons/ellipse_selected.svg" : "qrc:/assets/icons/ellipse.svg"
                }
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 30
                    text: row.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(14, row.isSelected ? 700 : 400)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.picked(row.modelData)
            }
        }
    }
}
