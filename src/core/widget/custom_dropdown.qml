import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// A styled drop-down over {label, value} choices (DropdownModel): an optional title above a
// rounded box with the card shadow. `selectedValue` picks the choice shown (none: no
// choice); choosing one emits `chosen(value)`. The owner keeps the value.
Column {
    id: root
    property string title
    property var choices: []
    property var selectedValue: null
    property string hint
    // What a screen reader calls the box when it shows neither title nor hint.
    property string accessibleName: title.length > 0 ? title : hint
    signal chosen(var value)

    spacing: 0
    width: parent ? parent.width : 280

    FieldLabel {
        width: parent.width
        visible: root.title.length > 0
        height: visible ? implicitHeight : 0
        text: root.title
    }
    Item {
        width: parent.width
        height: 48
        DropShadow {
            anchors.fill: box
            source: box
            radius: 3
            samples: 7
            color: Theme.cardShadowColor
        }
        Rectangle {
            id: box
            anchors.fill: parent
            radius: 8
            color: Theme.colorScheme.onSecondary
        }
        ComboBox {
            id: combo
            objectName: "dropdownBox"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            flat: true
            model: root.choices
            textRole: "label"
            valueRole: "value"
            Accessible.name: root.accessibleName
            currentIndex: WidgetKit.dropdownIndex(root.choices, root.selectedValue)
            displayText: currentIndex < 0 ? root.hint : currentText
            font: Theme.font(14, 400)
            background: Item {}
            contentItem: Text {
                leftPadding: 10
                rightPadding: 10
                text: combo.displayText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font: combo.font
                color: combo.currentIndex < 0 ? Theme.hintColor : Theme.textTheme.titleLarge.color
            }
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                objectName: "dropdownChoice" + index
                width: combo.width
                contentItem: Text {
                    text: modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: combo.font
                    color: Theme.textTheme.titleLarge.color
                }
                highlighted: combo.highlightedIndex === index
            }
            onActivated: (index) => root.chosen(root.choices[index].value)
        }
        // The list a screen reader meets when the box opens says what it chooses.
        PopupAccessibleName { popup: combo.popup; name: combo.Accessible.name }
    }
}
