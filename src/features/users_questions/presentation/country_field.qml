import QtQuick
import Tamsel

// A read-only field that shows a picked country (its flag before the name) and opens the
// picker on a tap, Space or Enter.
AppFormField {
    id: root
    property string flag
    signal openPicker()

    readOnly: true
    isOptional: true
    prefix: Component {
        Text {
            visible: root.flag.length > 0
            text: root.flag
            font.pixelSize: 18
        }
    }
    onTapped: openPicker()
    textField.Keys.onSpacePressed: openPicker()
    textField.Keys.onReturnPressed: openPicker()
}
