import QtQuick
import Tamsel

// The server's posting conditions, numbered from 1 in their order.
Column {
    id: root
    property var conditions: []
    spacing: 14
    Repeater {
        model: root.conditions
        delegate: ConditionText {
            required property string modelData
            required property int index
            objectName: "condition" + index
            width: root.width
            number: index + 1
            text: modelData
        }
    }
}
